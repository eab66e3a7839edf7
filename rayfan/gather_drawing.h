// The gather on the main window, drawn from its gather file: variable-area
// traces 10 pixels apart, one pixel per 4-ms sample, the frame, timing lines
// every 200 ms, offset labels and the file's path. Erasing draws the same
// picture in white.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "rayfan/gather.h"

namespace rayfan {

constexpr int GatherX0 = 50;
constexpr int GatherY0 = 50;
constexpr double GatherAmplitudeScale = 0.005;  // 1000 deflects 5 pixels

void drawGather(suite::Canvas& canvas, const GatherFileData& gather, const std::string& path,
                suite::Color colour);

// The start-up picture: a layered earth with a fan of rays.
void drawTitlePicture(suite::Canvas& canvas, int width, int height);

}  // namespace rayfan
