#pragma once

#include "common_files/UiTextApply.h"

#include <QComboBox>
#include <QWidget>

// The control of a page or dialog with the given id, found as the language texts find it.
template <typename Widget> Widget* Control(QWidget& parent, unsigned id) {
    for (Widget* widget : parent.findChildren<Widget*>()) {
        if (UiTextApply::IdOf(widget) == id)
            return widget;
    }
    return nullptr;
}

// Picks a list entry as the user does.
inline void Choose(QComboBox* list, int position) {
    list->setCurrentIndex(position);
    emit list->activated(position);
}
