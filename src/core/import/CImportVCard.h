#pragma once

#include <string>
#include <string_view>
#include <vector>

// The vCard reader: every card of a vCard file (versions 2.1, 3.0 and 4.0) with its name
// components and telephone numbers.
//
// It unfolds continued lines, joins quoted-printable soft line breaks, decodes
// QUOTED-PRINTABLE and the CHARSET= parameter (text without one is UTF-8 when it is valid
// UTF-8, else Windows-1252), removes group prefixes ("item1.TEL"), takes property names in any
// case, reads "tel:" URIs and PREF, and accepts LF, CR LF and CR line ends. All texts it returns
// are UTF-8.
//
//     CImportVCard reader("contacts.vcf");
//     if (!reader.Ok()) show(reader.Error());
//     for (const CImportVCard::Card& card : reader.Cards()) ...
class CImportVCard {
public:
    // Files above this size are refused rather than read: no address book of 250 entries
    // needs more, and a wrong file should not fill the memory.
    static constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;

    struct Tel {
        std::string m_strValue; // as written, "tel:" and URI parameters removed
        std::string m_strTypes; // upper-case types, comma-separated ("CELL,VOICE")
        bool m_bPref = false;
        bool IsFax() const;
    };

    struct Card {
        int m_nNumber = 0;     // 1-based position in the file
        int m_nLine = 0;       // 1-based line of its BEGIN:VCARD
        bool m_bEnded = false; // false when the file ended (or the next card began) first
        bool m_bHasN = false;
        std::string m_strFormattedName;                                                 // FN
        std::string m_strFamily, m_strGiven, m_strAdditional, m_strPrefix, m_strSuffix; // N
        std::string m_strOrganisation; // first component of ORG
        std::vector<Tel> m_tels;       // in file order

        // "Family, Given Additional"; FN, then ORG, when the card has no N.
        std::string NameFamilyFirst() const;
        // "Prefix Given Additional Family Suffix"; FN, then ORG, when the card has no N.
        std::string NameGivenFirst() const;
        // Index of the number to offer first: the first PREF number that is not a fax, else the
        // first number that is not a fax, else 0.
        int PreferredTel() const;
    };

    CImportVCard() = default;
    // Reads and parses the file (see Open).
    explicit CImportVCard(const std::string& path);

    // Reads the file and parses it. 0 when it cannot be read or is larger than kMaxFileSize
    // (Error() says why); 1 otherwise, also when the file holds no card.
    int Open(const std::string& path);
    // Parses vCard text held in memory; replaces the cards read before.
    void Parse(std::string_view bytes);

    bool Ok() const { return m_strError.empty(); }
    const std::string& Error() const { return m_strError; }
    const std::vector<Card>& Cards() const { return m_cards; }

private:
    struct Property;
    void ParseLine(const std::string& line, int lineNumber);
    void TakeProperty(const Property& property, Card& card);

    std::vector<Card> m_cards;
    bool m_bInCard = false;
    std::string m_strError;
};
