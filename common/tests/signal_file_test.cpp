// Signal files: the three writers' bytes and the wavelet readers' rules.
#include "common/signal_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/format.h"
#include "common/tests/test_files.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

using test_files::fileBytes;
using test_files::tempDir;

// Collects the messages a reader shows.
struct Messages {
  // Messages in the order the reader passed them on.
  std::vector<std::string> shown;
  // The sink captures this, so the Messages object must outlive every read it is handed to; each
  // test keeps it local around the call.
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& m) { shown.push_back(m); };
  }
};

// Builds the exact text the reader shows when it reaches the end of the file after n samples.
std::string eofMessage(int n) {
  return "Unexpected end of file encountered: " + std::to_string(n) +
         " samples read, but OK to continue";
}

// Signal file text: title, interval, "count   t0", then the values.
std::string signalText(const std::string& title, const std::string& interval,
                       const std::string& countLine, const std::vector<std::string>& values,
                       const std::string& eol = "\r\n", bool lastEnded = true) {
  // The three header lines come first, then one value per line. With lastEnded false the final
  // value has no line end, which imitates files cut off without one.
  std::string s = title + eol + interval + eol + countLine + eol;
  for (std::size_t i = 0; i < values.size(); ++i)
    s += values[i] + (i + 1 < values.size() || lastEnded ? eol : "");
  return s;
}

std::vector<std::string> repeated(int n, const std::string& v) { return std::vector<std::string>(n, v); }

// The 20 Hz Ricker wavelet at 4 ms, 25 values from -48 ms, peak 100.
std::vector<std::string> ricker20() {
  // k runs from -12 to 12, giving 25 samples 4 ms apart, from -48 ms to +48 ms. With a = pi·20·t,
  // k = 0 gives exactly 100, and the curve is symmetric in k, so the first and last strings match.
  std::vector<std::string> v;
  for (int k = -12; k <= 12; ++k) {
    const double a = std::numbers::pi * 20 * k * 0.004;
    v.push_back(fixed(100 * (1 - 2 * a * a) * std::exp(-a * a), 2));
  }
  return v;
}

// The count line "25   -48" holds the sample count and the start time in ms. The reader turns -48
// ms at 4 ms into firstSample -12.
const std::string RickerFile = signalText("Ricker 20 Hz 4 ms 0ph", "4", "25   -48", ricker20());

// GEOCAST and RAYFAN need a 1 ms interval, and LOGTIE needs the interval it is given, so only
// logtieWaveletRules(4) loads this 4 ms file. The peak of 100 is scaled to 1000, a factor of 10,
// and the accepted load shows no message.
TEST(WaveletReading, RickerExampleReadPerProgram) {
  Messages m;
  const WaveletResult geocast = readWaveletText(RickerFile, geocastWaveletRules(), m.sink());
  EXPECT_FALSE(geocast.wavelet);
  EXPECT_EQ(geocast.refusal, "Wavelet's sample interval must be 1 ms: please check data");

  const WaveletResult rayfan = readWaveletText(RickerFile, rayfanWaveletRules(), m.sink());
  EXPECT_FALSE(rayfan.wavelet);
  EXPECT_EQ(rayfan.refusal, "The wavelet's sample interval must be 1.  Please load another wavelet");

  const WaveletResult logtie2 = readWaveletText(RickerFile, logtieWaveletRules(2), m.sink());
  EXPECT_EQ(logtie2.refusal, "Wavelet's sample interval differs from RC series: please check data");

  const WaveletResult logtie = readWaveletText(RickerFile, logtieWaveletRules(4), m.sink());
  ASSERT_TRUE(logtie.wavelet);
  EXPECT_EQ(logtie.wavelet->title, "Ricker 20 Hz 4 ms 0ph");
  EXPECT_EQ(logtie.wavelet->intervalMs, 4);
  EXPECT_EQ(logtie.wavelet->firstSample, -12);
  ASSERT_EQ(logtie.wavelet->samples.size(), 25u);
  EXPECT_EQ(logtie.wavelet->samples[12], 1000.0f);
  EXPECT_EQ(logtie.wavelet->samples[0], logtie.wavelet->samples[24]);
  EXPECT_TRUE(m.shown.empty());
}

// "100" and "100.00" read to the same value. Here the peak of 100 becomes 1000, so -37 becomes
// -370.
TEST(WaveletReading, IntegerSamplesReadLikeDecimals) {
  Messages m;
  const auto a = readWaveletText(signalText("w", "1", "3   -1", {"100", "-37", "0"}),
                                 rayfanWaveletRules(), m.sink());
  const auto b = readWaveletText(signalText("w", "1", "3   -1", {"100.00", "-37.00", "0.00"}),
                                 rayfanWaveletRules(), m.sink());
  ASSERT_TRUE(a.wavelet && b.wavelet);
  EXPECT_EQ(a.wavelet->samples, b.wavelet->samples);
  EXPECT_EQ(a.wavelet->samples, (std::vector<float>{1000.0f, -370.0f, 0.0f}));
  EXPECT_EQ(a.wavelet->firstSample, -1);
}

// An announced count above the lines present reads what is there and reports the count actually
// read. A count below them reads only the count, silently. A count of zero or less reads to the
// end of the file and then shows the end-of-file message.
TEST(WaveletReading, CountAgainstTheFileLength) {
  struct Case { const char* what; int announced, inFile; int expected; bool message; };
  for (const Case& c : {Case{"short file", 25, 20, 20, true}, Case{"long file", 25, 30, 25, false},
                        Case{"exact", 25, 25, 25, false}, Case{"count zero", 0, 7, 7, true},
                        Case{"count negative", -3, 7, 7, true}}) {
    Messages m;
    const std::string text = signalText("w", "1", std::to_string(c.announced) + "   0",
                                        repeated(c.inFile, "5.5"));
    const auto r = readWaveletText(text, geocastWaveletRules(), m.sink());
    ASSERT_TRUE(r.wavelet) << c.what;
    EXPECT_EQ(r.wavelet->samples.size(), static_cast<std::size_t>(c.expected)) << c.what;
    if (c.message)
      EXPECT_EQ(m.shown, std::vector<std::string>{eofMessage(c.expected)}) << c.what;
    else
      EXPECT_TRUE(m.shown.empty()) << c.what;
  }
}

// Once the announced count is reached, reading stops, so the lines that are not numbers never
// raise an error. The largest magnitude is 2, scaled to 1000: a factor of 500.
TEST(WaveletReading, LinesAfterTheLastSampleAreNeverRead) {
  Messages m;
  const auto r = readWaveletText(signalText("w", "1", "2   0", {"1", "-2", "END", "not a number"}),
                                 geocastWaveletRules(), m.sink());
  ASSERT_TRUE(r.wavelet);
  EXPECT_EQ(r.wavelet->samples, (std::vector<float>{500.0f, -1000.0f}));
  EXPECT_TRUE(m.shown.empty());
}

// Both CRLF and LF endings are read, with or without a final line end. The peak of 100 gives a
// factor of 10, so -7 becomes -70.
TEST(WaveletReading, LineEndsOfEitherKindAndNoFinalLineEnd) {
  const std::vector<std::string> values = {"-0.21", "100.00", "3.5", "-7"};
  for (const char* eol : {"\r\n", "\n"}) {
    for (bool lastEnded : {true, false}) {
      Messages m;
      const auto r = readWaveletText(signalText("t", "1", "4   0", values, eol, lastEnded),
                                     geocastWaveletRules(), m.sink());
      ASSERT_TRUE(r.wavelet);
      EXPECT_EQ(r.wavelet->samples.size(), 4u);
      EXPECT_EQ(r.wavelet->samples[3], -70.0f);
      EXPECT_TRUE(m.shown.empty());
    }
  }
}

// The title is cut to 80 characters. Anything after the first field of the interval, count and
// sample lines is ignored. The peak of 20 gives a factor of 50, so 10 becomes 500.
TEST(WaveletReading, TitleCutAtEightyAndRestOfLinesIgnored) {
  Messages m;
  const std::string title(81, 'a');
  const auto r = readWaveletText(signalText(title, "1  ms", "2   0  extra", {"10 x", "-20\tmore"}),
                                 geocastWaveletRules(), m.sink());
  ASSERT_TRUE(r.wavelet);
  EXPECT_EQ(r.wavelet->title, std::string(80, 'a'));
  EXPECT_EQ(r.wavelet->samples, (std::vector<float>{500.0f, -1000.0f}));
}

TEST(WaveletReading, RoundedAndExactDivisors) {
  Messages m;
  const std::string text = signalText("w", "1", "3   0", {"0.6", "-0.3", "0.15"});
  const auto g = readWaveletText(text, geocastWaveletRules(), m.sink());
  const auto r = readWaveletText(text, rayfanWaveletRules(), m.sink());
  const auto l = readWaveletText(text, logtieWaveletRules(1), m.sink());
  ASSERT_TRUE(g.wavelet && r.wavelet && l.wavelet);
  EXPECT_FLOAT_EQ(g.wavelet->samples[0], 600.0f);  // divided by Round(0.6) = 1
  EXPECT_FLOAT_EQ(r.wavelet->samples[0], 600.0f);
  EXPECT_FLOAT_EQ(l.wavelet->samples[0], 1000.0f);  // divided by 0.6 exactly
  EXPECT_FLOAT_EQ(l.wavelet->samples[1], -500.0f);

  // Round(99.6) = 100, so 99.6 × 1000 / 100 = 996.
  const auto peak996 = readWaveletText(signalText("w", "1", "1   0", {"99.6"}),
                                       geocastWaveletRules(), m.sink());
  EXPECT_FLOAT_EQ(peak996.wavelet->samples[0], 996.0f);  // divided by 100
}

// A wavelet with no nonzero sample is refused. So is one whose largest magnitude rounds to 0 under
// the rounded divisor: 0.49 does, and RAYFAN rounds 0.5 to 0. An empty file with count 0 counts as
// all zero.
TEST(WaveletReading, WaveletsThatCannotBeScaledAreRefused) {
  const std::string zeros = "The wavelet has no sample other than zero: please load another wavelet";
  const std::string small = "The wavelet's largest sample is below 0.5: please load another wavelet";
  for (const auto& [values, rules, refusal] :
       std::vector<std::tuple<std::vector<std::string>, WaveletRules, std::string>>{
           {{"0", "0.00", "-0"}, geocastWaveletRules(), zeros},
           {{"0", "0"}, logtieWaveletRules(1), zeros},
           {{"0.4", "-0.49"}, geocastWaveletRules(), small},
           {{"0.5", "-0.2"}, rayfanWaveletRules(), small},  // 0.5 rounds to 0
           {{}, rayfanWaveletRules(), zeros}}) {
    Messages m;
    const auto r = readWaveletText(
        signalText("w", "1", std::to_string(values.size()) + "   0", values), rules, m.sink());
    EXPECT_FALSE(r.wavelet);
    EXPECT_EQ(r.refusal, refusal);
  }
  // With the exact divisor, LOGTIE accepts a peak below 0.5 and still scales it to 1000.
  Messages m;
  const auto tiny = readWaveletText(signalText("w", "1", "2   0", {"0.4", "-0.2"}),
                                    logtieWaveletRules(1), m.sink());
  ASSERT_TRUE(tiny.wavelet);
  EXPECT_FLOAT_EQ(tiny.wavelet->samples[0], 1000.0f);
}

// The capacities are 200, 2501 and 4001 samples. A file that announces exactly the capacity loads
// that many and ignores extra lines. A zero count that reaches the capacity at the end of the file
// loads, with the end-of-file message. One sample more is refused, whether it is announced or read
// to the end.
TEST(WaveletReading, MoreSamplesThanTheCapacityAreRefused) {
  struct Case { WaveletRules rules; int capacity; };
  for (const Case& c : {Case{geocastWaveletRules(), 200}, Case{rayfanWaveletRules(), 2501},
                        Case{logtieWaveletRules(1), 4001}}) {
    Messages m;
    const auto full = readWaveletText(
        signalText("w", "1", std::to_string(c.capacity) + "   0", repeated(c.capacity + 5, "1")),
        c.rules, m.sink());
    ASSERT_TRUE(full.wavelet) << c.capacity;
    EXPECT_EQ(full.wavelet->samples.size(), static_cast<std::size_t>(c.capacity));

    const auto untilEnd = readWaveletText(
        signalText("w", "1", "0   0", repeated(c.capacity, "1")), c.rules, m.sink());
    ASSERT_TRUE(untilEnd.wavelet) << c.capacity;
    EXPECT_EQ(m.shown.back(), eofMessage(c.capacity));

    for (const std::string& announced : std::vector<std::string>{std::to_string(c.capacity + 1), "0"}) {
      const auto over = readWaveletText(
          signalText("w", "1", announced + "   0", repeated(c.capacity + 1, "1")), c.rules, m.sink());
      EXPECT_FALSE(over.wavelet) << c.capacity;
      EXPECT_EQ(over.refusal, "The wavelet has more than " + std::to_string(c.capacity) +
                                  " samples: please load a shorter wavelet");
    }
  }
}

// An interval of 2 fails every rule here. An interval of 0 or below makes RAYFAN refuse before
// reading samples, with its interval message and nothing shown.
TEST(WaveletReading, WhenTheIntervalRuleIsApplied) {
  // GEOCAST and LOGTIE stop after line 2, before the end-of-file message;
  // RAYFAN reads on and refuses afterwards, except for an interval <= 0.
  const std::string shortFile = signalText("w", "2", "10   0", {"1", "2"});
  Messages g, l, r;
  EXPECT_FALSE(readWaveletText(shortFile, geocastWaveletRules(), g.sink()).wavelet);
  EXPECT_FALSE(readWaveletText(shortFile, logtieWaveletRules(4), l.sink()).wavelet);
  EXPECT_FALSE(readWaveletText(shortFile, rayfanWaveletRules(), r.sink()).wavelet);
  EXPECT_TRUE(g.shown.empty());
  EXPECT_TRUE(l.shown.empty());
  EXPECT_EQ(r.shown, std::vector<std::string>{eofMessage(2)});

  // Unlike the interval of 2 above, zero and negative intervals never reach the sample reading.
  for (const char* interval : {"0", "-1"}) {
    Messages z;
    const auto res = readWaveletText(signalText("w", interval, "10   0", {"1"}), rayfanWaveletRules(), z.sink());
    EXPECT_FALSE(res.wavelet);
    EXPECT_EQ(res.refusal, rayfanWaveletRules().intervalMessage);
    EXPECT_TRUE(z.shown.empty());
  }
  Messages z;
  // LOGTIE refuses a zero interval even when its own expected interval is also 0.
  EXPECT_FALSE(readWaveletText(signalText("w", "0", "1   0", {"1"}), logtieWaveletRules(0), z.sink()).wavelet);
}

// A decimal interval or count, a sample that is not a number, or blank header fields all throw the
// same RunTimeError text rather than returning a refusal.
TEST(WaveletReading, FieldsThatAreNotNumbersStopTheLoad) {
  for (const std::string& text :
       {signalText("w", "1.0", "2   0", {"1", "2"}), signalText("w", "1", "2.5   0", {"1", "2"}),
        signalText("w", "1", "2   0", {"1", "abc"}), signalText("w", "", "", {})}) {
    Messages m;
    try {
      readWaveletText(text, rayfanWaveletRules(), m.sink());
      ADD_FAILURE() << text;
    } catch (const RunTimeError& e) {
      EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
  }
  Messages m;
  // readWavelet opens the file itself, and a missing file throws rather than returning a refusal.
  try {
    readWavelet((tempDir() / "missing.sig").string(), rayfanWaveletRules(), m.sink());
    FAIL();
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "I/O error 2");
  }
}

// The start time is written in ms: first sample -1 × 4 ms = -4. Values have two decimals, so
// -0.2149 becomes -0.21, and the last value has no line end.
TEST(SignalWriters, WavebenchBytes) {
  const auto path = tempDir() / "w.sig";
  const std::vector<double> v = {-0.2149, 100, 0.5};
  writeWavebenchSignal(path.string(), "Ricker 30 Hz", 4, -1, std::span<const double>(v));
  EXPECT_EQ(fileBytes(path), "Ricker 30 Hz\r\n4\r\n3   -4\r\n-0.21\r\n100.00\r\n0.50");
}

// PLOTWIN writes a fixed title, a start time of 0, two-decimal values and no final line end.
TEST(SignalWriters, PlotwinBytes) {
  const auto path = tempDir() / "onetrace.sig";
  const std::vector<float> v = {0, -1.5f, 123456.789f};
  writePlotwinTrace(path.string(), 2, v);
  EXPECT_EQ(fileBytes(path), "One trace saved from PLOTWIN\r\n2\r\n3   0\r\n0.00\r\n-1.50\r\n123456.80");
}

// LOGTIE right-aligns the count in 4 characters and the time in 5. Samples are written in exponent
// form with a four-digit exponent, and 0.1f shows its widened float value. The file ends with
// CRLF.
TEST(SignalWriters, LogtieBytes) {
  const auto path = tempDir() / "SSwell.sig";
  const std::vector<float> v = {1000, 0.1f};
  writeLogtieSignal(path.string(), "SSwell", 4, -12, v);
  EXPECT_EQ(fileBytes(path),
            "SSwell\r\n4\r\n   2  -12\r\n 1.00000000000000E+0003\r\n 1.00000001490116E-0001\r\n");
  // A 102-character title is cut to 80, "SS" and 78 w's. The time -999 exactly fills its 5
  // characters.
  writeLogtieSignal(path.string(), "SS" + std::string(100, 'w'), 2, -999, v);
  const std::string bytes = fileBytes(path);
  EXPECT_EQ(bytes.substr(0, bytes.find('\r')), "SS" + std::string(78, 'w'));
  EXPECT_NE(bytes.find("\r\n   2 -999\r\n"), std::string::npos);

  // Times that fill their field are still separated, and read back.
  for (const auto& [time, line] : {std::pair{-1000, "   2 -1000"}, std::pair{10000, "   2 10000"}}) {
    writeLogtieSignal(path.string(), "SSdeep", 4, time, v);
    EXPECT_NE(fileBytes(path).find(std::string("\r\n") + line + "\r\n"), std::string::npos);
    Messages m;
    const auto r = readWavelet(path.string(), logtieWaveletRules(4), m.sink());
    ASSERT_TRUE(r.wavelet);
    // Read back, firstSample is the time divided by the interval: -1000 / 4 = -250 and 10000 / 4 =
    // 2500.
    EXPECT_EQ(r.wavelet->firstSample, time / 4);
  }
}

// Each writer's file loads under every rule set with no messages. The largest magnitude is 500, so
// the factor is 1000 / 500 = 2, and every sample comes back doubled. The PLOTWIN file always
// starts at 0.
TEST(SignalWriters, FilesReadBackByTheReaders) {
  const std::vector<float> v = {0, 12.5f, -250, 500, 0.25f};
  const auto dir = tempDir();
  writeWavebenchSignal((dir / "wb.sig").string(), "wb Caf\xc3\xa9", 1, -2, v);
  writePlotwinTrace((dir / "pw.sig").string(), 1, v);
  writeLogtieSignal((dir / "lt.sig").string(), "lt", 1, -2, v);
  for (const WaveletRules& rules : {geocastWaveletRules(), rayfanWaveletRules(), logtieWaveletRules(1)}) {
    for (const char* name : {"wb.sig", "pw.sig", "lt.sig"}) {
      Messages m;
      const auto r = readWavelet((dir / name).string(), rules, m.sink());
      ASSERT_TRUE(r.wavelet) << name;
      EXPECT_TRUE(m.shown.empty()) << name;
      EXPECT_EQ(r.wavelet->firstSample, std::string(name) == "pw.sig" ? 0 : -2);
      if (std::string(name) == "wb.sig") {
        EXPECT_EQ(r.wavelet->title, "wb Caf\xc3\xa9");  // as bytes
      }
      ASSERT_EQ(r.wavelet->samples.size(), v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_FLOAT_EQ(r.wavelet->samples[i], v[i] * 2) << name;
    }
  }
}

// The folder does not exist, so opening the file fails and throws RunTimeError.
TEST(SignalWriters, UnwritableFileIsAnIoError) {
  EXPECT_THROW(writePlotwinTrace((tempDir() / "missing" / "onetrace.sig").string(), 1, {}),
               RunTimeError);
}

}  // namespace
}  // namespace suite
