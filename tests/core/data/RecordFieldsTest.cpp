#include "PropsGuard.h"
#include "TempDocument.h"
#include "data/CData_AlarmCall.h"
#include "data/CData_AnsMaschInfoText.h"
#include "data/CData_AnsMaschPerMsn.h"
#include "data/CData_AnsMaschTimeType.h"
#include "data/CData_AnswerMaschine.h"
#include "data/CData_Audio.h"
#include "data/CData_Basic.h"
#include "data/CData_CallFilter.h"
#include "data/CData_DialFilter.h"
#include "data/CData_DialName.h"
#include "data/CData_DialNameBasic.h"
#include "data/CData_DialVip.h"
#include "data/CData_Key.h"
#include "data/CData_KeyKM2.h"
#include "data/CData_MsnPara.h"
#include "data/CData_Tone.h"
#include "data/CData_Version.h"
#include "data/CData_VersionModule.h"
#include "data/CData_VoiceMail.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Every field a record keeps in its document section must take part in its comparison, or a
// changed document would look unchanged. For each key of a record's section this changes the
// value in the text, reads the record from it and, where the change survives a new write (the
// reader kept it), expects the record to differ from the one read from the unchanged text.
namespace {

struct RecordKind {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
};

template <class R> RecordKind Kind(const char* name) {
    return {name, [] { return std::unique_ptr<CData>(std::make_unique<R>()); }};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Values that most readers take in place of another: numbers, switches, digits, letters and
// the names that enumerated fields use.
const char* const kCandidates[] = {"1",
                                   "2",
                                   "0",
                                   "3",
                                   "7",
                                   "12",
                                   "X",
                                   "Zq9",
                                   "#",
                                   "20",
                                   "On",
                                   "Off",
                                   "00",
                                   "01",
                                   "4.00",
                                   "3.40",
                                   "TX10",
                                   "TX22",
                                   "ORVEX",
                                   "KAVLAN",
                                   "ITA",
                                   "FRA",
                                   "USER",
                                   "NON",
                                   "DIAL",
                                   "MSN",
                                   "LINE",
                                   "EXT",
                                   "MACRO",
                                   "HEADSET",
                                   "ON",
                                   "OFF",
                                   "KM2",
                                   "DELAY",
                                   "NUMBER_CHARGE",
                                   "CHARGE_ELSE_TIME",
                                   "NEXT_CARRIER",
                                   "55"};

// Switches every capability on, so that every optional key is written.
void AllCapabilities(PhoneTypeProperties& p) {
    p.m_bInfoText = p.m_bMsnIntern = p.m_bMsnDeflection = p.m_bKeyNames = 1;
    p.m_bSmsExt = p.m_bSmsExt2 = p.m_bVoiceBoxNo = p.m_bUusFilter = p.m_bUusGroup = 1;
    p.m_bHeadSetTypes = p.m_bHeadSetTypeSelect = p.m_bAutoAnswer = p.m_bLinkEndInfo = 1;
    p.m_bDisplayLanguage = p.m_bAlarmSetting3 = p.m_bKeyLabels = p.m_bCallFilterUse = 1;
    p.m_bAlarmCall = p.m_bAnswerMachine = p.m_bToneBlockExt = p.m_bLcrSupport = 1;
    p.m_nFirmwareVersion = 9999;
}

struct KeyCheck {
    int changed = 0;                    // keys whose change survived a read and a new write
    std::vector<std::string> unnoticed; // of those, the ones the comparison did not notice
};

// Changes each key of the record's section in turn (see above).
KeyCheck CheckKeys(const RecordKind& kind) {
    TempDocument doc;
    std::unique_ptr<CData> written = kind.make();
    const std::vector<std::string> lines = Lines(doc.Write(*written));
    std::unique_ptr<CData> original = kind.make();
    doc.Read(*original, Joined(lines));
    const std::string originalText = doc.Write(*original);
    KeyCheck check;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t equals = lines[i].find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = lines[i].substr(0, equals);
        const std::string ending = lines[i].ends_with('\r') ? "\r" : "";
        for (const char* value : kCandidates) {
            std::vector<std::string> changed = lines;
            changed[i] = key + "=" + value + ending;
            std::unique_ptr<CData> read = kind.make();
            doc.Read(*read, Joined(changed));
            if (doc.Write(*read) == originalText)
                continue;
            ++check.changed;
            if (*read == *original)
                check.unnoticed.push_back(key);
            break;
        }
    }
    return check;
}

TEST(RecordFields, EveryDocumentKeyTakesPartInTheComparison) {
    PropsGuard guard;
    AllCapabilities(Props());
    const RecordKind kinds[] = {
        Kind<CData_AlarmCall>("AlarmCall"),
        Kind<CData_AnsMaschInfoText>("AnsMaschInfoText"),
        Kind<CData_AnsMaschPerMsn>("AnsMaschPerMsn"),
        Kind<CData_AnsMaschTimeType>("AnsMaschTimeType"),
        Kind<CData_AnswerMaschine>("AnswerMaschine"),
        Kind<CData_Audio>("Audio"),
        Kind<CData_Basic>("Basic"),
        Kind<CData_CallFilter>("CallFilter"),
        Kind<CData_DialFilter>("DialFilter"),
        Kind<CData_DialName>("DialName"),
        Kind<CData_DialNameBasic>("DialNameBasic"),
        Kind<CData_DialVip>("DialVip"),
        Kind<CData_Key>("Key"),
        Kind<CData_KeyKM2>("KeyKM2"),
        Kind<CData_MsnPara>("MsnPara"),
        Kind<CData_Tone>("Tone"),
        Kind<CData_Version>("Version"),
        Kind<CData_VersionModule>("VersionModule"),
        Kind<CData_VoiceMail>("VoiceMail"),
    };
    for (const RecordKind& kind : kinds) {
        const KeyCheck check = CheckKeys(kind);
        EXPECT_GT(check.changed, 0) << kind.name << ": no change of a key survived";
        EXPECT_TRUE(check.unnoticed.empty())
            << kind.name << ": " << ::testing::PrintToString(check.unnoticed);
    }
}

// The check itself: a record whose comparison leaves a field out is caught.
class AudioWithoutIntercom : public CData_Audio {
public:
    bool operator==(const CData& other) const override {
        const auto* o = dynamic_cast<const CData_Audio*>(&other);
        return o != nullptr && m_bMelodyOut == o->m_bMelodyOut &&
               m_bAnnounceOut == o->m_bAnnounceOut &&
               m_bOpenListeningOut == o->m_bOpenListeningOut &&
               m_bABListeningOut == o->m_bABListeningOut;
    }
};

TEST(RecordFields, AFieldLeftOutOfTheComparisonIsFound) {
    const KeyCheck check = CheckKeys(Kind<AudioWithoutIntercom>("AudioWithoutIntercom"));
    EXPECT_EQ(check.unnoticed, std::vector<std::string>{"IntercomOut"});
}

} // namespace
