// The byte positions of the SEG-Y fields the suite writes and reads, in one
// table. Numbers are 1-based byte numbers as in the SEG-Y standard (file
// offset = byte number - 1): file bytes for the binary header, bytes counted
// from the start of a trace for the trace header.
#pragma once

namespace suite::segy {

// Sizes.
constexpr int TextHeaderBytes = 3200;    // 40 lines of 80 bytes
constexpr int TextLineBytes = 80;
constexpr int TextLines = 40;
constexpr int BinaryHeaderBytes = 400;
constexpr int FileHeaderBytes = 3600;    // text and binary header
constexpr int TraceHeaderBytes = 240;
constexpr int SampleBytes = 4;

// Binary header, file bytes.
constexpr int SampleIntervalUs = 3217;   // 16-bit, microseconds
constexpr int SamplesPerTrace = 3221;    // 16-bit
constexpr int FormatCode = 3225;         // 16-bit: 1 (IBM / the suite's IEEE) or 5 (IEEE)
constexpr int SortingCode = 3229;        // 16-bit
constexpr int MeasurementSystem = 3255;  // 16-bit: 1 metres

// Trace header, bytes of the trace.
constexpr int TraceSequence = 1;         // 32-bit
constexpr int EnergySourcePoint = 17;    // 32-bit
constexpr int CdpEnsemble = 21;          // 32-bit
constexpr int CoordinateScalar = 71;     // 16-bit signed
constexpr int ReceiverX = 81;            // 32-bit
constexpr int ReceiverY = 85;            // 32-bit
constexpr int DelayRecordingTime = 109;  // 16-bit, ms
constexpr int TraceSamples = 115;        // 16-bit
constexpr int TraceSampleIntervalUs = 117;  // 16-bit, microseconds
constexpr int TraceText = 161;           // 80 bytes: the suite's text line
constexpr int CdpX = 181;                // 32-bit, standard files
constexpr int CdpY = 185;                // 32-bit, standard files

// The offset of a binary-header byte inside the 400-byte block, and of a
// trace-header byte inside its 240-byte block.
constexpr int binaryOffset(int fileByte) { return fileByte - TextHeaderBytes - 1; }
constexpr int traceOffset(int traceByte) { return traceByte - 1; }

// The file byte of a trace-header field of trace k (counted from 1) of a
// file whose traces are traceLength bytes long (240 + 4 ns).
constexpr long long traceHeaderByte(long long k, long long traceLength, int traceByte) {
  return FileHeaderBytes + (k - 1) * traceLength + traceByte;
}
// The file byte of the first sample of trace k.
constexpr long long firstSampleByte(long long k, long long traceLength) {
  return FileHeaderBytes + (k - 1) * traceLength + TraceHeaderBytes + 1;
}

static_assert(binaryOffset(SampleIntervalUs) == 16);
static_assert(traceHeaderByte(1, 2644, DelayRecordingTime) == 3709);
static_assert(traceHeaderByte(11, 2644, ReceiverX) == 3681 + 10 * 2644);
static_assert(firstSampleByte(1, 2644) == 3841);

}  // namespace suite::segy
