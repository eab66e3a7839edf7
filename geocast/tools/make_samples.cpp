// Writes GEOCAST's sample files into a folder (data/ of the project): three
// geological models (a layer cake, a dipping and faulted model, a pinch-out)
// and a 1-ms zero-phase Ricker wavelet that GEOCAST accepts.
// Usage: geocast_make_samples FOLDER
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/signal_file.h"
#include "geocast/geo_model.h"

namespace {

using geocast::ControlPoint;
using geocast::GeoModel;

ControlPoint cp(int distance, std::vector<float> depths, std::vector<int> units) {
  ControlPoint c;
  c.distance = distance;
  c.n = static_cast<int>(depths.size());
  for (int r = 1; r <= c.n; ++r) c.depth[r] = depths[r - 1];
  for (int r = 1; r <= c.n + 1; ++r) c.lithology[r] = units[r - 1];
  return c;
}

GeoModel model(const std::string& name, std::vector<float> velocities,
               std::vector<ControlPoint> cps) {
  GeoModel m;
  m.name = name;
  m.lithologies.count = static_cast<int>(velocities.size());
  for (int k = 1; k <= m.lithologies.count; ++k) {
    m.lithologies.velocity[k] = velocities[k - 1];
    m.lithologies.density[k] = geocast::gardnerDensity(velocities[k - 1]);
  }
  m.cps = std::move(cps);
  m.sectionLength = geocast::sectionLengthOf(m);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';

  // Flat layers: every CP alike.
  const std::vector<int> four = {1, 2, 3, 4};
  GeoModel layers = model("gclayers", {1800, 2400, 3000, 3600},
                          {cp(0, {200, 450, 800}, four), cp(2000, {200, 450, 800}, four),
                           cp(4000, {200, 450, 800}, four)});

  // Layers dipping to the right, cut by a normal fault at 1500 m: two CPs at
  // the fault's distance give the throw.
  const std::vector<int> five = {1, 2, 3, 4, 5};
  GeoModel fault = model("gcfault", {2000, 2600, 3200, 2400, 4000},
                         {cp(0, {150, 400, 650, 900}, five),
                          cp(1500, {200, 470, 720, 980}, five),
                          cp(1500, {280, 550, 800, 1060}, five),
                          cp(3000, {320, 600, 860, 1120}, five)});

  // Unit 3 thins to the right and pinches out from 2000 m on: its top and
  // base meet there.
  GeoModel pinch = model("gcpinch", {1800, 2500, 2850, 3500},
                         {cp(0, {200, 400, 600}, four), cp(1000, {210, 440, 570}, four),
                          cp(2000, {220, 530, 530}, four), cp(3000, {230, 550, 550}, four)});

  for (const GeoModel* m : {&layers, &fault, &pinch})
    geocast::writeGeoModelFile(folder + m->name + ".mod", *m);

  // A 25 Hz zero-phase Ricker wavelet, 121 samples at 1 ms from -60 ms.
  std::vector<double> w;
  for (int i = -60; i <= 60; ++i) {
    const double a = std::numbers::pi * 25.0 * i / 1000.0;
    w.push_back(100.0 * (1 - 2 * a * a) * std::exp(-a * a));
  }
  suite::writeWavebenchSignal(folder + "gcricker25.sig", "Ricker 25 Hz 1 ms 0ph", 1, -60, w);
  return 0;
}
