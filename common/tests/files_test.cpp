// Writing a file in place of an old one, and opening what a user chose to
// read: a failed write leaves the previous file whole and names its cause;
// folders, devices, pipes and oversized files are refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <thread>

#include "common/atomic_file.h"
#include "common/format.h"
#include "common/input_file.h"
#include "common/numbers.h"
#include "common/signal_file.h"
#include "common/suite_segy.h"
#include "common/text_reader.h"
#include "common/tests/test_files.h"
#include "common/run_time_error.h"

namespace suite {
namespace {

namespace fs = std::filesystem;
using test_files::fileBytes;
using test_files::tempDir;
using test_files::writeBytes;

// Clears whatever an earlier run left under this name and recreates the folder empty, so the
// entries() checks see only what the current case wrote.
fs::path freshDir(const std::string& name) {
  const fs::path d = tempDir() / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Runs f and returns the message of the RunTimeError it throws, or "no error" when it returns
// normally, so a missing failure shows up as a readable mismatch; exceptions of any other type are
// not caught here.
std::string errorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunTimeError& e) {
    return e.what();
  }
  return "no error";
}

// Every file the folder holds: a failed write leaves no temporary behind.
std::vector<std::string> entries(const fs::path& d) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared with a fixed
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

// Injects a failure into one step of the atomic write: the hook sees each step as it happens and
// returns the errno to fail it with, or 0 to let it proceed.
class FailingStep : public ::testing::Test {
 protected:
  // Clearing the hook here also covers a case that stops early, so no later test writes with a
  // fault still installed.
  void TearDown() override { setAtomicWriteHook(nullptr); }
  void failAt(AtomicStep step, int err) {
    setAtomicWriteHook([=](AtomicStep s, const std::string&) { return s == step ? err : 0; });
  }
};

// Each writer of the suite, run over an existing good file.
struct Writer {
  const char* name;
  std::function<void(const std::string&)> write;
};

// Built once on first use; each entry writes to the given path through a different writer of the
// suite, so the failure test below puts all four through the same faults.
const std::vector<Writer>& writers() {
  static const std::vector<Writer> w = {
      {"text", [](const std::string& p) {
         TextWriter t(p);
         t.line("new");
         // close() is the step that replaces the target: UnfinishedWritesLeaveTheOldFile shows
         // that a writer left without it keeps the old file.
         t.close();
       }},
      {"signal", [](const std::string& p) {
         const std::vector<float> s(300, 1.5f);
         writePlotwinTrace(p, 4, s);
       }},
      {"segy", [](const std::string& p) {
         writeSuiteSegy(p, rayfanHeader("m", "w.sig", 25, 0, 0),
                        std::vector<std::vector<float>>(3, std::vector<float>(601, 2.0f)));
       }},
      {"bytes", [](const std::string& p) { writeFileAtomically(p, std::string(9000, 'x')); }},
  };
  return w;
}

// Runs every writer against every case, 4 × 8 = 32 writes, each over a fresh 5000-byte file of
// 'g'.
TEST_F(FailingStep, PreviousFileSurvivesAndTheTrueCauseIsNamed) {
  struct Case { AtomicStep step; int err; const char* message; };
  // The message follows the errno, not the step: ENOSPC gives the same text at Create, Write and
  // Flush, EDQUOT and EIO share it, and EACCES and EROFS share another.
  const Case cases[] = {
      {AtomicStep::Create, ENOSPC, "I/O error 101"}, {AtomicStep::Write, ENOSPC, "I/O error 101"},
      {AtomicStep::Flush, ENOSPC, "I/O error 101"},  {AtomicStep::Flush, EDQUOT, "I/O error 101"},
      {AtomicStep::Close, EIO, "I/O error 101"},     {AtomicStep::Rename, EACCES, "I/O error 5"},
      {AtomicStep::Write, EROFS, "I/O error 5"},     {AtomicStep::Create, EMFILE, "I/O error 4"},
  };
  for (const Writer& w : writers()) {
    for (const Case& c : cases) {
      const fs::path d = freshDir("atomic_fail");
      const std::string target = (d / "good.dat").string();
      const std::string good(5000, 'g');
      writeBytes(target, good);
      failAt(c.step, c.err);
      EXPECT_EQ(errorText([&] { w.write(target); }), c.message)
          << w.name << " step " << static_cast<int>(c.step);
      // The hook is cleared before the checks, so only the write under test meets the fault.
      setAtomicWriteHook(nullptr);
      EXPECT_EQ(fileBytes(target), good) << w.name << " step " << static_cast<int>(c.step);
      // The folder must hold only the first name: a temporary left by the failed write would show
      // up here.
      EXPECT_EQ(entries(d), std::vector<std::string>{"good.dat"}) << w.name;
    }
  }
}

// A replace must keep the old file's permission bits and, for a symbolic link, write through to
// the file it points at, leaving the link itself in place.
TEST(AtomicFile, ReplacesKeepsPermissionsAndLinks) {
  const fs::path d = freshDir("atomic_ok");
  const std::string target = (d / "a.txt").string();
  writeBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  writeFileAtomically(target, "new");
  EXPECT_EQ(fileBytes(target), "new");
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // Masking with 0777 keeps only the permission bits and drops the file-type bits that st_mode
  // also carries.
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // A link is written through: the link stays, its target changes.
  const fs::path link = d / "link.txt";
  fs::create_symlink(target, link);
  writeFileAtomically(link.string(), "through");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fileBytes(target), "through");
  EXPECT_EQ(entries(d), (std::vector<std::string>{"a.txt", "link.txt"}));
}

// Two writers are destroyed without close(): a TextWriter with one line pending and a
// SuiteSegyWriter given only its header; neither may change the target.
TEST(AtomicFile, UnfinishedWritesLeaveTheOldFile) {
  const fs::path d = freshDir("atomic_unfinished");
  const std::string target = (d / "a.txt").string();
  writeBytes(target, "old");
  {
    TextWriter t(target);
    t.line("half");
  }  // an exception left the writer here: no close()
  { SuiteSegyWriter s(target, logtieHeader("x", 1, 10)); }
  EXPECT_EQ(fileBytes(target), "old");
  EXPECT_EQ(entries(d), std::vector<std::string>{"a.txt"});
}

// A missing parent folder gives "I/O error 3" both from writeFileAtomically and from the
// TextWriter constructor, so TextWriter fails as it is built; a folder as the target gives "I/O
// error 5".
TEST(AtomicFile, FoldersAndMissingPaths) {
  const fs::path d = freshDir("atomic_paths");
  EXPECT_EQ(errorText([&] { writeFileAtomically((d / "no" / "a.txt").string(), "x"); }),
            "I/O error 3");
  EXPECT_EQ(errorText([&] { writeFileAtomically(d.string(), "x"); }), "I/O error 5");
  EXPECT_EQ(errorText([&] { TextWriter t((d / "no" / "a.txt").string()); }), "I/O error 3");
  if (::geteuid() != 0) {  // root may write anywhere
    ::chmod(d.c_str(), 0500);
    // Mode 0500 leaves the folder readable but not writable; it is set back to 0700 right after,
    // so the scratch folder can still be removed.
    EXPECT_EQ(errorText([&] { writeFileAtomically((d / "a.txt").string(), "x"); }),
              "I/O error 5");
    ::chmod(d.c_str(), 0700);
  }
}

// Each refused path must give the same message from TextReader::open and from openRegularFile; the
// fclose only runs if the open returns instead of throwing. The pipe has no writer, so a reader
// that waited on it would stall this loop.
TEST(InputFile, OnlyRegularFilesOfSaneSizeAreRead) {
  const fs::path d = freshDir("input");
  const std::string fifo = (d / "pipe.sig").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case { std::string path; std::string message; };
  // A missing file and a missing parent folder give different codes, 2 and 3.
  const Case cases[] = {
      {d.string(), d.string() + " is a folder, not a file"},
      {fifo, fifo + " is not a regular file (a device or a pipe)"},
      {"/dev/zero", "/dev/zero is not a regular file (a device or a pipe)"},
      {(d / "none.sig").string(), "I/O error 2"},
      {(d / "no" / "none.sig").string(), "I/O error 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorText([&] { TextReader::open(c.path); }), c.message) << c.path;
    EXPECT_EQ(errorText([&] { std::fclose(openRegularFile(c.path)); }), c.message) << c.path;
  }
  // The limit is in bytes: a file of 1 MiB plus one byte is refused under 1 << 20 and read whole,
  // all 1048577 bytes, under 2 << 20.
  const std::string big = (d / "big.sig").string();
  writeBytes(big, std::string((1 << 20) + 1, '1'));
  EXPECT_EQ(errorText([&] { readTextFile(big, 1 << 20); }),
            big + " is larger than 1 MB: it is not a file the program reads");
  EXPECT_EQ(readTextFile(big, 2 << 20).size(), (1u << 20) + 1);
}

TEST(TextReaderRange, RealsBeyondFloatAreRefusedNamingTheLine) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"1\n2\n1e39\n", "Invalid numeric input: '1e39' on line 3 is beyond the range of 32-bit "
                       "floating point numbers"},
      {"-3.5E38", "Invalid numeric input: '-3.5E38' on line 1 is beyond the range of 32-bit "
                  "floating point numbers"},
      {"0\r\n\r\n  1e400", "Invalid numeric input: '1e400' on line 3 is beyond the range of "
                           "32-bit floating point numbers"},
      {"0\r1e99", "Invalid numeric input: '1e99' on line 2 is beyond the range of 32-bit "
                  "floating point numbers"},
      {"NaN", "Invalid numeric input"},
      {"inf", "Invalid numeric input"},
      {"-Infinity", "Invalid numeric input"},
  };
  for (const Case& c : cases) {
    TextReader r = TextReader::fromString(c.text);
    EXPECT_EQ(errorText([&] {
                while (true) r.readReal();
              }),
              c.message)
        << c.text;
  }
  // ±3.4e38 lie just inside float range and are accepted, while -3.5E38 above is refused; 1e-50 is
  // accepted too and only becomes 0 once narrowed to float, so underflow is not refused.
  TextReader ok = TextReader::fromString("3.4e38 -3.4E38 1e-50");
  EXPECT_DOUBLE_EQ(ok.readReal(), 3.4e38);
  EXPECT_DOUBLE_EQ(ok.readReal(), -3.4e38);
  EXPECT_EQ(static_cast<float>(ok.readReal()), 0.0f);
}

// Both refuse anything a 64-bit integer cannot hold, whose limit lies near 9.22e18: 9.3e18 fails
// while ±9.2e18 converts; NaN and infinity fail too.
TEST(HostileValues, RoundingBeyond64BitsStopsTheCommand) {
  for (double x : {1e20, -1e19, 9.3e18, static_cast<double>(NAN), static_cast<double>(INFINITY)}) {
    EXPECT_EQ(errorText([&] { Round(x); }), "Invalid floating point operation") << x;
    EXPECT_EQ(errorText([&] { Trunc(x); }), "Invalid floating point operation") << x;
  }
  EXPECT_EQ(Round(-9.2e18), -9200000000000000000LL);
  EXPECT_EQ(Trunc(9.2e18), 9200000000000000000LL);
}

// -1e20 and 5e19 come back as -1000 and 500, both divided by the same 1e17, so the ratio -2:1 and
// each sign survive; nothing is reported through the callback.
TEST(HostileValues, WaveletsWithHugeSamplesKeepTheirShapeAndSign) {
  std::vector<std::string> said;
  WaveletResult r = readWaveletText("w\n1\n3 0\n0\n-1e20\n5e19\n", rayfanWaveletRules(),
                                    [&](const std::string& m) { said.push_back(m); });
  ASSERT_TRUE(r.wavelet) << r.refusal;
  EXPECT_EQ(r.wavelet->samples, (std::vector<float>{0.0f, -1000.0f, 500.0f}));
  EXPECT_TRUE(said.empty());
}

// Both signal writers refuse a NaN or a negative infinity in the middle sample and replace
// nothing: the old content and the lone file name stay.
TEST(HostileValues, SignalsHoldingNanOrInfinityAreNotSaved) {
  const fs::path d = freshDir("signal_nan");
  const std::string target = (d / "onetrace.sig").string();
  writeBytes(target, "good");
  for (float bad : {NAN, -INFINITY}) {
    const std::vector<float> s{1.0f, bad, 2.0f};
    EXPECT_EQ(errorText([&] { writePlotwinTrace(target, 4, s); }),
              "Invalid floating point operation");
    EXPECT_EQ(errorText([&] { writeLogtieSignal(target, "t", 2, 0, s); }),
              "Invalid floating point operation");
  }
  EXPECT_EQ(fileBytes(target), "good");
  EXPECT_EQ(entries(d), std::vector<std::string>{"onetrace.sig"});
}

}  // namespace
}  // namespace suite
