// Writes PLOTWIN's sample files into a folder (default: data): SEG-Y files
// in the suite's own form through the suite's writer, and standard files
// (EBCDIC/IBM and IEEE big-endian) through the test writer.
#include <cstdio>
#include <string>

#include "common/suite_segy.h"
#include "standard_segy_writer.h"

using namespace plotwin::testdata;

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
  std::printf("sample files written to %s\n", dir.c_str());
  return 0;
}
