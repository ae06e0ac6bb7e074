/*
 * Builds the printed key label strips from a data set. A size table, picked by phone type or
 * module kind, says which records fill each strip; MakeStrip reads each record's label and name
 * through GetInfo; ForAll puts the telephone's strips before those of module slots 1 to 3.
 * Telephone keys and first-kind module keys come from m_Key, and second-kind module keys come from
 * m_KeyKM2.
 */
#include "KeyLabelStrips.h"

#include "phonetype/PhoneTypeCode.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"

namespace KeyLabelStrips {
namespace {

// kModuleKeys is the count of m_KeyKM2 records each slot owns, so slot n's records start at 42 *
// (n - 1): slot 2 uses 42 to 83.
constexpr int kModuleSlots = 3;
constexpr int kModuleKeys = 42;

constexpr StripSize kSevenKeyStrips[] = {{0, 7, 7, 58.0, 10.0}};
constexpr StripSize kFiveKeyStrips[] = {{0, 5, 5, 52.0, 11.0}};
// TX12: keys 0 to 9 have second levels 20 to 29, then keys 10 to 19 have 30 to 39.
constexpr StripSize kTX12Strips[] = {{0, 10, 20, 42.0, 8.5}, {10, 10, 20, 42.0, 8.5}};
// The first-kind module's keys follow the telephone's in m_Key: records 14 to 37, with second
// levels 38 to 61.
constexpr StripSize kFirstKindModuleStrips[] = {{14, 12, 24, 50.0, 9.0}, {26, 12, 24, 50.0, 9.0}};
// Within a slot, records 0 to 19 have second levels 22 to 41, while records 20 and 21 (the LED
// keys) have none.
constexpr StripSize kSecondKindModuleStrips[] = {
    {0, 10, 22, 46.0, 8.0}, {10, 10, 22, 46.0, 8.0}, {20, 2, 0, 46.0, 8.0}};

std::string Trimmed(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    // Trailing spaces are cut first. A text of only spaces ends up empty, and the leading search
    // then returns npos.
    text.erase(end == std::string::npos ? 0 : end + 1);
    const std::size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

// The key's label (column 0) and name (column 3) as the key list shows them.
template <typename Record> void Describe(const Record& key, std::string& label, std::string& text) {
    label = Trimmed(key.GetInfo(0));
    text = Trimmed(key.GetInfo(3));
}

template <typename Keys>
Strip MakeStrip(const StripSize& size, const Keys& keys, int base, const std::string& prefix) {
    Strip strip;
    strip.fieldWidthMm = size.fieldWidthMm;
    strip.fieldHeightMm = size.fieldHeightMm;
    for (int i = 0; i < size.fields; ++i) {
        Field field;
        const auto first = static_cast<std::size_t>(base + size.firstKey + i);
        Describe(keys[first], field.label, field.text);
        if (size.secondLevelOffset > 0) {
            const auto second = first + static_cast<std::size_t>(size.secondLevelOffset);
            Describe(keys[second], field.secondLabel, field.secondText);
        }
        strip.fields.push_back(std::move(field));
    }
    // Every table strip has at least two fields, so front and back exist; e.g. prefix "TX22U "
    // with labels "1" and "5" gives "TX22U 1-5".
    strip.caption = prefix + strip.fields.front().label + "-" + strip.fields.back().label;
    return strip;
}

} // namespace

std::span<const StripSize> TelephoneStripSizes(int phoneType) {
    switch (phoneType) {
    case kPhoneTX12:
        return kTX12Strips;
    case kPhoneTX08:
    case kPhoneTX20:
    case kPhoneTX22:
    case kPhoneTX08U:
    case kPhoneTX22U:
        return kFiveKeyStrips;
    default:
        return kSevenKeyStrips;
    }
}

std::span<const StripSize> FirstKindModuleStripSizes() {
    return kFirstKindModuleStrips;
}

std::span<const StripSize> SecondKindModuleStripSizes() {
    return kSecondKindModuleStrips;
}

std::vector<Strip> ForTelephone(CData_All& data) {
    std::vector<Strip> strips;
    const int phoneType = data.m_Version.m_nPhoneType;
    const std::string prefix = PhoneTypeName(phoneType) + " ";
    data.GetKeyCount();
    for (const StripSize& size : TelephoneStripSizes(phoneType))
        strips.push_back(MakeStrip(size, data.m_Cfg.m_Key, 0, prefix));
    // The module's strips are added only when the telephone uses as many keys as m_Key holds
    // records.
    if (data.m_Cfg.KeysInUse() >= static_cast<int>(data.m_Cfg.m_Key.size()))
        for (const StripSize& size : FirstKindModuleStripSizes())
            strips.push_back(MakeStrip(size, data.m_Cfg.m_Key, 0, prefix));
    return strips;
}

std::vector<Strip> ForModule(CData_All& data, int slot) {
    std::vector<Strip> strips;
    if (slot < 1 || slot > kModuleSlots ||
        data.m_Cfg.m_VersionModule[static_cast<std::size_t>(slot)].m_nModuleType ==
            CData_VersionModule::kNone)
        return strips;
    // The caption ids of slots 2 and 3 must follow that of slot 1. An empty string gives "Module
    // 2" for slot 2.
    const std::string prefix = LoadUiString(IDS_STR_MODULE_PAGE1 + unsigned(slot) - 1);
    const std::string caption = (prefix.empty() ? "Module " + std::to_string(slot) : prefix) + " ";
    for (const StripSize& size : SecondKindModuleStripSizes())
        strips.push_back(MakeStrip(size, data.m_Cfg.m_KeyKM2, kModuleKeys * (slot - 1), caption));
    return strips;
}

std::vector<Strip> ForAll(CData_All& data) {
    std::vector<Strip> strips = ForTelephone(data);
    for (int slot = 1; slot <= kModuleSlots; ++slot)
        for (Strip& strip : ForModule(data, slot))
            strips.push_back(std::move(strip));
    return strips;
}

} // namespace KeyLabelStrips
