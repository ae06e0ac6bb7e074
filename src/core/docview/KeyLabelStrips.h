#pragma once

#include <span>
#include <string>
#include <vector>

class CData_All;

// The paper strips that label the programmable keys: one field per key, with the label text of
// its first level and, where the key has one, of its second level ("1" and "1a"). The strips
// are printed at the real size of the telephone's label fields, as the table below gives it.
namespace KeyLabelStrips {

// One strip of label fields cut from the paper: fields for the keys firstKey, firstKey + 1, ...
// (record indexes), whose second level is the record secondLevelOffset further on (0: none).
struct StripSize {
    int firstKey;
    int fields;
    int secondLevelOffset;
    double fieldWidthMm;
    double fieldHeightMm;
};

// The label field sizes of each telephone model and module, in millimetres. TF10 to TX16 have
// seven keys beside the display; TX08 to TX22U five; TX12 twenty in two columns; a first-kind
// module 24 in two columns; a second-kind module (KM2) 20 in two columns and its two LED keys.
std::span<const StripSize> TelephoneStripSizes(int phoneType);
std::span<const StripSize> FirstKindModuleStripSizes();
std::span<const StripSize> SecondKindModuleStripSizes();

struct Field {
    std::string label;       // the key's label on the telephone ("1", "T3", "M1")
    std::string text;        // the key name to print, code page 1252
    std::string secondLabel; // empty when the key has no second level
    std::string secondText;
};

struct Strip {
    std::string caption; // which keys the strip is for ("TX22U 1-5", "Module 1 M1-M10")
    double fieldWidthMm = 0;
    double fieldHeightMm = 0;
    std::vector<Field> fields;
};

// The strips of the telephone's own keys (with the first-kind module's when one is attached).
std::vector<Strip> ForTelephone(CData_All& data);
// The strips of the second-kind module in slot 1 to 3; empty when the slot holds none.
std::vector<Strip> ForModule(CData_All& data, int slot);
// The telephone's strips followed by those of every attached module.
std::vector<Strip> ForAll(CData_All& data);

} // namespace KeyLabelStrips
