// Writes PLOTWIN's sample files into a folder (default: data): SEG-Y files
// in the suite's own form through the suite's writer, and standard files
// (EBCDIC/IBM and IEEE big-endian) through the test writer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/suite_segy.h"
#include "standard_segy_writer.h"

using namespace plotwin::testdata;

namespace {

// A velocity spectrum of a CMP gather: one trace per trial velocity (1500 to
// 3500 m/s in steps of 25), 500 samples of 4 ms, values from -100 (no
// coherence) to +100 at five picks along v = 1600 + 0.8 t.
std::vector<std::vector<float>> velocitySpectrum() {
  const double pickTimes[] = {300, 700, 1100, 1500, 1900};
  std::vector<std::vector<float>> traces;
  for (int v = 1500; v <= 3500; v += 25) {
    std::vector<float> trace(500);
    for (int k = 0; k < 500; ++k) {
      const double t = 4.0 * k;
      double coherence = 0;
      for (double tp : pickTimes) {
        const double dt = (t - tp) / 80, dv = (v - (1600 + 0.8 * tp)) / 300;
        coherence += std::exp(-dt * dt - dv * dv);
      }
      trace[k] = static_cast<float>(std::clamp(100 * (2 * coherence - 1), -100.0, 100.0));
    }
    traces.push_back(trace);
  }
  return traces;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "data";
  auto path = [&](const std::string& name) { return dir + "/" + name; };

  // A RAYFAN-style gather: 30 traces at 25 m, 601 samples of 4 ms.
  suite::writeSuiteSegy(path("plgather.sgy"),
                        suite::rayfanHeader("plgather", "/data/ricker30.sig", 25, 5, 0),
                        syntheticGather(30, suite::RayfanSegySamples, 4, 25));

  // A GEOCAST-style modelled section: 120 traces at 25 m, 500 samples of 4 ms.
  suite::writeSuiteSegy(path("plsection.sgy"),
                        suite::geocastHeader("plsection", "/data/ricker25.sig", 25, 0.5, 50, 4, 500),
                        syntheticSection(120, 500, 4));

  // A LOGTIE-style one-trace file: 400 samples of 2 ms.
  suite::writeSuiteSegy(path("SSwell1.sgy"), suite::logtieHeader("SSwell1", 2, 400),
                        {syntheticSection(1, 400, 2)[0]});

  // A standard file: EBCDIC text, IBM samples, receiver coordinates in
  // centimetres (scalar -100) 12.5 m apart.
  StandardSegy ibm;
  ibm.textLines = {"C 1 CLIENT: TEACHING SUITE   LINE: PL-01   AREA: NORTH",
                   "C 2 STANDARD SEG-Y TEST SECTION, IBM FLOATING POINT (FORMAT 1)",
                   "C 3 24 TRACES, 250 SAMPLES OF 4 MS, RECEIVERS 12.5 M APART",
                   "C 4 COORDINATES IN CENTIMETRES: SCALAR -100"};
  for (int i = 5; i <= 40; ++i) ibm.textLines.push_back("C" + std::to_string(i));
  ibm.samples = 250;
  ibm.scalar = -100;
  ibm.receiverX0 = 50000000;
  ibm.receiverDx = 1250;
  ibm.receiverY0 = 600000000;
  ibm.firstCdp = 101;
  ibm.traces = syntheticSection(24, 250, 4);
  writeStandardSegy(path("plstd-ibm.sgy"), ibm);

  // The same kind of file with IEEE big-endian samples, 2 ms, and only the
  // CDP coordinates filled (metres, 20 m apart on a diagonal 12 and 16).
  StandardSegy ieee = ibm;
  ieee.textLines[1] = "C 2 STANDARD SEG-Y TEST SECTION, IEEE FLOATING POINT (FORMAT 5)";
  ieee.textLines[2] = "C 3 12 TRACES, 300 SAMPLES OF 2 MS, CDPS 20 M APART";
  ieee.textLines[3] = "C 4 CDP COORDINATES ONLY";
  ieee.format = 5;
  ieee.sampleIntervalUs = 2000;
  ieee.samples = 300;
  ieee.scalar = 1;
  ieee.receiverX0 = ieee.receiverDx = ieee.receiverY0 = 0;
  ieee.cdpX0 = 450000;
  ieee.cdpDx = 12;
  ieee.cdpY0 = 6700000;
  ieee.cdpDy = 16;
  ieee.traces = syntheticSection(12, 300, 2);
  writeStandardSegy(path("plstd-ieee.sgy"), ieee);
  // A velocity spectrum (not a raw stack: character 21 of line 2 is blank).
  suite::SuiteSegyHeader spectrum;
  spectrum.lines = {"C01 VELOCITY SPECTRUM: plgather", "C02 Semblance, CMP 1",
                    "C03 1500 to 3500 m/s", "C04 100", "C05 Normalised semblance"};
  spectrum.sampleIntervalUs = 4000;
  spectrum.samplesPerTrace = 500;
  spectrum.traceInterval = 25;
  spectrum.traceText = "Velocity spectrum trace";
  suite::writeSuiteSegy(path("plvelspec.sgy"), spectrum, velocitySpectrum());

  std::printf("sample files written to %s\n", dir.c_str());
  return 0;
}
