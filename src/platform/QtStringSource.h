#pragma once

#include "common_files/StringSource.h"

#include <QHash>
#include <QString>

// A string source over an in-memory table of numbered strings (filled from the edition's string
// table); texts are handed to the core in code page 1252.
class QtStringSource : public StringSource {
public:
    void Insert(unsigned id, const QString& text) { m_strings.insert(id, text); }
    std::string LoadString(unsigned id) const override;

private:
    QHash<unsigned, QString> m_strings;
};
