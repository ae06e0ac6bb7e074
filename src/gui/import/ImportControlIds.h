#pragma once

#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"

#include <QWidget>

// Control ids of the import, prefix and vCard dialogs that carry a value (the labels and
// buttons are in common_files/ResourceIds.h). Ids from 1644, 4850 and 9272 on are controls
// that these dialogs add: separator, encoding, preview, location and the vCard card list.
inline constexpr unsigned IDC_IMPORT_NUMBER_COLUMN = 1610;
inline constexpr unsigned IDC_IMPORT_NAME_COLUMN = 1611;
inline constexpr unsigned IDC_IMPORT_NAME1_COLUMN = 1612; // parts 2 to 4: 1613 to 1615
inline constexpr unsigned IDC_IMPORT_NUMBER_TOKEN = 1620;
inline constexpr unsigned IDC_IMPORT_NAME1_TOKEN = 1621; // parts 2 to 4: 1622 to 1624
inline constexpr unsigned IDC_IMPORT_FIRST_LINE = 1630;
inline constexpr unsigned IDC_IMPORT_MAX_ENTRIES = 1631;
inline constexpr unsigned IDC_IMPORT_COLUMNS_PER_ENTRY = 1632;
inline constexpr unsigned IDC_IMPORT_PREFIX = 1633;
inline constexpr unsigned IDC_IMPORT_FILE = 1634;
inline constexpr unsigned IDC_IMPORT_SEPARATOR = 1644;
inline constexpr unsigned IDC_IMPORT_ENCODING = 1645;
inline constexpr unsigned IDC_IMPORT_PREVIEW = 1646;
inline constexpr unsigned IDC_IMPORT_DETECTED = 1647;

inline constexpr unsigned IDC_PREFIX_MSNEXT = 4811;
inline constexpr unsigned IDC_PREFIX_COUNT = 4821;
inline constexpr unsigned IDC_PREFIX_LENGTH1 = 4831;
inline constexpr unsigned IDC_PREFIX_LENGTH2 = 4841;
inline constexpr unsigned IDC_PREFIX_EFFECT = 4850;

inline constexpr unsigned IDC_IMPORT_VCARD_FILE = 9244;
inline constexpr unsigned IDC_IMPORT_VCARD_NUMBER_CHOICES = 9249;
inline constexpr unsigned IDC_IMPORT_VCARD_NUMBER = 9250;
inline constexpr unsigned IDC_IMPORT_VCARD_NAME_CHOICES = 9254;
inline constexpr unsigned IDC_IMPORT_VCARD_NAME = 9255;
inline constexpr unsigned IDC_IMPORT_VCARD_MSN_GO = 9259;
inline constexpr unsigned IDC_IMPORT_VCARD_INFO1 = 9261;
inline constexpr unsigned IDC_IMPORT_VCARD_INFO2 = 9262;
inline constexpr unsigned IDC_IMPORT_VCARD_MELODY = 9268;
inline constexpr unsigned IDC_IMPORT_VCARD_CARDS = 9272;

// Finds a dialog's control by its id.
template <typename T> T* ControlOf(QWidget* dialog, unsigned id) {
    for (T* child : dialog->findChildren<T*>())
        if (UiTextApply::IdOf(child) == id)
            return child;
    return nullptr;
}
