// The windows of digitising a cross-section: the model-creation window with
// the scanned image, CALIBRATION TABLE, MEASURE, FINISH and the two help
// windows for pinch-outs.
#pragma once

#include "platform/forms.h"

namespace geocast {

// The digitising image is 3 x 1024 by 1.5 x 768 pixels whatever the screen.
constexpr int kDigitisingWidth = 3072;
constexpr int kDigitisingHeight = 1152;

struct ModelCreationForm {
  suite::Window window{"TModelCreation", " GEOLOGICAL MODEL/CREATE ", 1024, 768};
  suite::Picture Image1;  // the cross-section being digitised, in a scroll area
  ModelCreationForm();
};

struct CalibrationForm {
  suite::Window window{"TCalibration", "CALIBRATION TABLE", 340, 220};
  suite::Label Label1, Label2;          // "Left Point", "Right Point"
  suite::Label Label3, Label4, Label5, Label6;  // "X", "Y" of each column
  suite::EditBox Edit1, Edit2;          // left point X, Y (m)
  suite::EditBox Edit3, Edit4;          // right point X, Y (m)
  suite::Label Label7, Label8, Label9;  // the instructions
  suite::Button OKButton;
  CalibrationForm();
};

struct MeasureForm {
  suite::Window window{"TMeasure", "MEASURE", 465, 260};
  suite::Label Label1, Label2;  // "CONTROL POINT (CP) DATA", "OPTIONS"
  suite::Label Label3;          // "CP No."
  suite::EditBox Edit1;         // the CP number
  suite::Label Label4, Label5, Label6;  // "LITHOLOGY", "SEQUENCE", "Enter New e.g 1/3/2/4/"
  suite::EditBox Edit2;                 // the LithologySequence
  suite::Button OKButton, PreviousButton, AbortButton, ScrollButton, NextButton, FinishButton;
  MeasureForm();
};

struct FinishForm {
  suite::Window window{"TFinish", "FINISH", 160, 180};
  suite::RadioGroup RadioGroup1;  // "Finish Now?": Yes, No
  suite::Button OKButton;
  FinishForm();
};

struct ReviewForm {
  // Wider than the designed 210 pixels so that the text is read without
  // wrapping at its 20-pixel font.
  suite::Window window{"TReview", "REVIEW LITHOLOGICAL SEQUENCE", 500, 280};
  suite::Memo Memo1;
  suite::Button CarryOnButton, ReviewButton;
  ReviewForm();
};

struct PinchOutsForm {
  // Wider than the designed 325 pixels so that the fixed-width text fits.
  suite::Window window{"TPinchOuts", "HANDLING PINCH-OUTS", 500, 550};
  suite::Picture Image1;  // the illustration, 210 x 306
  suite::Memo Memo1;
  suite::Button CloseButton;
  PinchOutsForm();
};

}  // namespace geocast
