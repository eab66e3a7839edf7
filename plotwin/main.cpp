// PLOTWIN: SEG-Y section display.
#include "platform/qt/run.h"
#include "plotwin/plotwin_app.h"

int main(int argc, char** argv) { return suite::qt::run(argc, argv, plotwin::makePlotwinApp); }
