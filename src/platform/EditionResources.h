#pragma once

#include "app/EditionStrings.h"

#include <QString>
#include <map>
#include <string>

// One edition's resources: its string table, its version values and its pictures. They come
// from the edition's binary resource file (Res_Pb.rcc, built from resources/editions/<NAME>/) or,
// for tools and tests, straight from such a folder. The string table is handed out as the
// core's string source; the version values are those the about box shows. The strings every
// edition shares (resources/editions/common/strings.txt) come first and the edition's own
// override them: a folder reads ../common/strings.txt beside itself, an .rcc carries both
// joined in its strings.txt (the build joins them).
//
// An .rcc is registered with Qt's resource system under a root of its own for as long as this
// object lives, so that pictures stay reachable through FilePath().
class EditionResources {
public:
    // The version values of the edition (version.txt: "Key=Value" lines, UTF-8, "#" comments).
    struct Version {
        QString productName;    // "ProductName"
        QString productVersion; // "ProductVersion", four numbers: "4, 0, 0, 9"
        QString companyName;    // "CompanyName"
        QString legalCopyright; // "LegalCopyright"
        QString fileVersion;    // "FileVersion"
        QString comments;       // "Comments"
        QString specialBuild;   // "SpecialBuild"
    };

    EditionResources() = default;
    EditionResources(const EditionResources&) = delete;
    EditionResources& operator=(const EditionResources&) = delete;
    ~EditionResources();

    // Loads an .rcc file or a folder (chosen by what the path is). Returns 1 when the edition
    // has a readable string table, 0 otherwise (ErrorText says why). A missing version.txt
    // leaves the version values empty; a malformed string line is traced and skipped.
    int Load(const QString& path);
    int LoadRcc(const QString& rccPath);
    int LoadDirectory(const QString& directory);

    const EditionStrings& Strings() const { return m_strings; }
    const Version& VersionValues() const { return m_version; }
    // Where a file of the edition is read from (a ":/..." path for an .rcc); empty when the
    // edition has no such file.
    QString FilePath(const QString& name) const;
    const QString& ErrorText() const { return m_errorText; }

    // Parses version.txt content.
    static Version ParseVersion(const QByteArray& content);

private:
    int LoadFrom(const QString& root);
    void Unregister();

    EditionStrings m_strings;
    Version m_version;
    QString m_root;       // folder or resource root the files are read from
    QString m_registered; // the .rcc registered under m_mapRoot, if any
    QString m_mapRoot;
    QString m_errorText;
};
