// Draws the telephone pictures of the key macro dialog and writes the matching key layout files
// at build time, both from the one table below, so that a key's area in a layout file is always
// where the picture shows that key.
//
//   tf10_draw_keys <layout folder> <picture folder>
//
// Writes <layout folder>/<model>_UK.map for the nine models and <picture folder>/<id>.png for
// the bitmaps 120 to 127.

#include "pages/KeyLayoutFile.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Key codes: digits are 0 to 9; every other key has a high nibble of 10 to 14, so that a macro
// can carry it.
enum Code : int {
    // Non-digit codes start at 0xA0. F1..F20 occupy 0xC0..0xD3 (0xC0 + 19), which ends directly
    // below kFirstModule. The 24th module key is 0xD4 + 23 = 0xEB, which still has high nibble 14.
    kStar = 0xA0,
    kHash = 0xA1,
    kMenu = 0xA2,
    kOk = 0xA3,
    kBack = 0xA4,
    kUp = 0xA5,
    kDown = 0xA6,
    kLeft = 0xA7,
    kRight = 0xA8,
    kRedial = 0xA9,
    kSpeaker = 0xAA,
    kMute = 0xAB,
    kHold = 0xAC,
    kTransfer = 0xAD,
    kMessages = 0xAE,
    kHeadset = 0xAF,
    kShift = 0xB0,
    kFirstFunction = 0xC0, // F1 to F20
    kFirstModule = 0xD4,   // module keys, up to 24
};

// Body, Handset, Display and ModuleBody are only drawn by DrawShapes. Keypad, Navigation,
// BottomRow, FunctionKeys and ModuleKeys only yield keys in KeysOf.
enum class PartKind {
    Body,
    Display,
    Handset,
    Keypad,
    Navigation,
    BottomRow,
    FunctionKeys,
    ModuleBody,
    ModuleKeys
};

// One part of a picture: where it is and, for key groups, how many keys and columns.
struct Part {
    PartKind kind;
    int x;
    int y;
    // width and height matter only to shape parts. Key groups place their keys from x and y with
    // fixed sizes.
    int width = 0;
    int height = 0;
    // For BottomRow, a count of 1 means the single Shift key; otherwise it is the number of keys
    // taken from the row's table.
    int count = 0;
    int columns = 1;
    const char* prefix = "";
};

struct Model {
    const char* stem;  // layout file stem ("TX10" for TX10_UK.map)
    // With 0, the layout file is still written but no picture is saved.
    unsigned bitmapId; // 0: the layout shares the picture of another model
    int width;
    int height;
    std::vector<Part> parts;
    // Codes the model's firmware cannot press in a macro (left out of its layout).
    std::vector<int> missing = {};
};

constexpr int kKeyW = 38;
constexpr int kKeyH = 24;
// AddColumnKeys shifts each key right by kFnLabelW + 4, and DrawKey moves back by the same amount
// to draw the label. The two must stay in step.
constexpr int kFnLabelW = 52;
constexpr int kFnKeyW = 22;
constexpr int kFnKeyH = 16;
constexpr int kFnStepY = 26;
constexpr int kFnColumnW = 88;

// Every plain phone shares the same part positions, and only its size and key counts differ. At
// height 430, the handset is 340 tall and the bottom row sits at y 372. headsetKey adds a fifth
// bottom key.
std::vector<Part> Phone(int width, int height, int functionKeys, int functionColumns,
                        bool headsetKey) {
    return {
        {PartKind::Body, 8, 8, width - 16, height - 16},
        {PartKind::Handset, 16, 28, 44, height - 90},
        {PartKind::Display, 76, 26, 136, 64},
        {PartKind::Navigation, 76, 104},
        {PartKind::Keypad, 76, 196},
        {PartKind::FunctionKeys, 224, 30, 0, 0, functionKeys, functionColumns, "F"},
        {PartKind::BottomRow, 76, height - 58, 0, 0, headsetKey ? 5 : 4},
    };
}

std::vector<Part> WithModule(std::vector<Part> parts, int x, int height, int keys,
                             const char* prefix) {
    // The module body is 2 * 88 + 16 = 192 wide. At x 326, as for TX10KM1, it ends at 518, inside
    // the 530-pixel picture.
    parts.push_back({PartKind::ModuleBody, x, 8, 2 * kFnColumnW + 16, height - 16});
    parts.push_back({PartKind::ModuleKeys, x + 10, 24, 0, 0, keys, 2, prefix});
    return parts;
}

const std::vector<Model>& Models() {
    static const std::vector<Model> models = {
        {"TX10", 120, 330, 430, Phone(330, 430, 7, 1, false)},
        {"TX10KM1", 121, 530, 430, WithModule(Phone(330, 430, 7, 1, false), 326, 430, 24, "T")},
        {"TX16", 122, 330, 430, Phone(330, 430, 7, 1, true)},
        {"TX16KM1", 123, 530, 430, WithModule(Phone(330, 430, 7, 1, true), 326, 430, 24, "T")},
        {"TX12", 124, 420, 430, Phone(420, 430, 20, 2, true)},
        {"TX20", 125, 330, 430, Phone(330, 430, 5, 1, true), {kMessages, kHeadset}},
        {"TX22", 126, 330, 430, Phone(330, 430, 5, 1, true)},
        {"TX22KM2",
         127,
         212,
         330,
         {{PartKind::ModuleBody, 8, 8, 2 * kFnColumnW + 16, 314},
          {PartKind::ModuleKeys, 18, 24, 0, 0, 20, 2, "M"},
          {PartKind::BottomRow, 18, 296, 0, 0, 1}}},
        {"TX20V2", 0, 330, 430, Phone(330, 430, 5, 1, true)},
    };
    return models;
}

struct Key {
    int code;
    std::string name;
    QRect area;
    bool function = false; // drawn with a paper label window beside it
};

void AddKeypad(const Part& part, std::vector<Key>& keys) {
    static const int codes[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kStar, 0, kHash};
    static const char* names[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    // Three columns at a 46-pixel pitch and rows 32 apart. For example, # (i 11) is column 2, row
    // 3, at x + 92, y + 96.
    for (int i = 0; i < 12; ++i)
        keys.push_back({codes[i], names[i],
                        QRect(part.x + (i % 3) * 46, part.y + (i / 3) * 32, kKeyW, kKeyH)});
}

void AddNavigation(const Part& part, std::vector<Key>& keys) {
    const int x = part.x;
    const int y = part.y;
    // Three rows 28 apart: Menu, Up and Back on top, then Left, OK and Right, with Down alone
    // below.
    keys.push_back({kMenu, "Menu", QRect(x, y, kKeyW, 20)});
    keys.push_back({kBack, "Back", QRect(x + 92, y, kKeyW, 20)});
    keys.push_back({kUp, "Up", QRect(x + 46, y, kKeyW, 20)});
    keys.push_back({kLeft, "Left", QRect(x, y + 28, kKeyW, 20)});
    keys.push_back({kOk, "OK", QRect(x + 46, y + 28, kKeyW, 20)});
    keys.push_back({kRight, "Right", QRect(x + 92, y + 28, kKeyW, 20)});
    keys.push_back({kDown, "Down", QRect(x + 46, y + 56, kKeyW, 20)});
}

void AddBottomRow(const Part& part, std::vector<Key>& keys) {
    static const int codes[] = {kRedial, kSpeaker, kMute, kHold, kHeadset};
    static const char* names[] = {"Redial", "Speaker", "Mute", "Hold", "Headset"};
    // A Shift-only row gets one key of double width.
    if (part.count == 1) {
        keys.push_back({kShift, "Shift", QRect(part.x, part.y, 2 * kKeyW, 20)});
        return;
    }
    // count indexes the five-entry tables, so it may be at most 5. A count of 4 leaves out
    // Headset.
    for (int i = 0; i < part.count; ++i)
        keys.push_back({codes[i], names[i], QRect(part.x + i * 47, part.y, 44, 20)});
}

void AddColumnKeys(const Part& part, int firstCode, std::vector<Key>& keys) {
    // Rounds up, so 20 keys in 2 columns give 10 per column, and 7 in 1 give 7. F11 (i 10)
    // therefore lands in column 1, row 0.
    const int perColumn = (part.count + part.columns - 1) / part.columns;
    for (int i = 0; i < part.count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        const int x = part.x + column * kFnColumnW + kFnLabelW + 4;
        keys.push_back({firstCode + i, part.prefix + std::to_string(i + 1),
                        QRect(x, part.y + row * kFnStepY, kFnKeyW, kFnKeyH), true});
    }
}

// The order follows the parts, then each adder's fixed order. Picture and Layout both build their
// keys here, so a drawn key and its layout area always match.
std::vector<Key> KeysOf(const Model& model) {
    std::vector<Key> keys;
    for (const Part& part : model.parts) {
        switch (part.kind) {
        case PartKind::Keypad:
            AddKeypad(part, keys);
            break;
        case PartKind::Navigation:
            AddNavigation(part, keys);
            break;
        case PartKind::BottomRow:
            AddBottomRow(part, keys);
            break;
        case PartKind::FunctionKeys:
            AddColumnKeys(part, kFirstFunction, keys);
            break;
        case PartKind::ModuleKeys:
            AddColumnKeys(part, kFirstModule, keys);
            break;
        default:
            break;
        }
    }
    return keys;
}

void DrawShapes(QPainter& painter, const Model& model) {
    // Parts are painted in list order, so the body, listed first, lies under the display and
    // handset.
    for (const Part& part : model.parts) {
        const QRectF box(part.x, part.y, part.width, part.height);
        switch (part.kind) {
        case PartKind::Body:
        case PartKind::ModuleBody:
            painter.setPen(QPen(QColor(40, 40, 44), 2));
            painter.setBrush(QColor(72, 74, 80));
            painter.drawRoundedRect(box, 18, 18);
            break;
        case PartKind::Handset:
            painter.setPen(QPen(QColor(30, 30, 32), 2));
            painter.setBrush(QColor(52, 54, 58));
            painter.drawRoundedRect(box, 20, 20);
            break;
        case PartKind::Display:
            painter.setPen(QPen(QColor(30, 30, 32), 2));
            painter.setBrush(QColor(176, 196, 170));
            painter.drawRoundedRect(box, 4, 4);
            break;
        default:
            break;
        }
    }
}

void DrawKey(QPainter& painter, const Key& key) {
    if (key.function) {
        // Function keys show their name on a paper label to their left instead of on the key
        // itself.
        const QRect label(key.area.left() - kFnLabelW - 4, key.area.top() - 2, kFnLabelW,
                          kFnKeyH + 4);
        painter.setPen(QPen(QColor(30, 30, 32), 1));
        painter.setBrush(QColor(236, 236, 228));
        painter.drawRect(label);
        painter.setPen(QColor(120, 120, 120));
        painter.drawText(label, Qt::AlignCenter, QString::fromStdString(key.name));
    }
    painter.setPen(QPen(QColor(20, 20, 22), 1));
    // All codes other than digits are at least 0xA0, so code <= 9 picks exactly the digits.
    // Digits, * and # get the lighter face.
    painter.setBrush(key.code <= 9 || key.code == kStar || key.code == kHash
                         ? QColor(230, 230, 234)
                         : QColor(196, 200, 210));
    // The half-pixel inset keeps the one-pixel outline inside the key's area.
    painter.drawRoundedRect(QRectF(key.area).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    if (!key.function) {
        const QString name = QString::fromStdString(key.name);
        QFont font = painter.font();
        // Long names take a smaller type so that they stay inside their key.
        while (font.pixelSize() > 7 &&
               QFontMetrics(font).horizontalAdvance(name) > key.area.width() - 4)
            font.setPixelSize(font.pixelSize() - 1);
        // save and restore keep a shrunken font from carrying over to the next key.
        painter.save();
        painter.setFont(font);
        painter.setPen(QColor(20, 20, 22));
        painter.drawText(key.area, Qt::AlignCenter, name);
        painter.restore();
    }
}

QImage Picture(const Model& model) {
    QImage image(model.width, model.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    DrawShapes(painter, model);
    for (const Key& key : KeysOf(model))
        DrawKey(painter, key);
    return image;
}

std::vector<KeyLayoutFile::Entry> Layout(const Model& model) {
    std::vector<KeyLayoutFile::Entry> entries;
    for (const Key& key : KeysOf(model)) {
        bool missing = false;
        for (int code : model.missing)
            missing = missing || code == key.code;
        // Listed codes are left out of the layout file only; the picture still draws those keys.
        if (missing)
            continue;
        // QRect's right() and bottom() are inclusive, so +1 gives exclusive edges. For example, a
        // key at x 76 of width 38 is written as 76..114.
        entries.push_back({key.code, key.name, key.area.left(), key.area.top(),
                           key.area.right() + 1, key.area.bottom() + 1});
    }
    return entries;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <layout folder> <picture folder>\n", argv[0]);
        return 2;
    }
    // Text needs the font database, which needs a platform; none with a display is wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any font or painter is used.
    QGuiApplication application(argc, argv);
    const QString layouts = QString::fromLocal8Bit(argv[1]);
    const QString pictures = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(layouts);
    QDir().mkpath(pictures);
    for (const Model& model : Models()) {
        // Every model gets a layout file, including those without a picture of their own.
        const QString map = layouts + QStringLiteral("/%1_UK.map").arg(QLatin1String(model.stem));
        if (!KeyLayoutFile::Write(map.toStdString(), Layout(model))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(map));
            return 1;
        }
        const QString png = pictures + QStringLiteral("/%1.png").arg(model.bitmapId);
        // The && short-circuits, so a model with bitmapId 0 is never drawn.
        if (model.bitmapId != 0 && !Picture(model).save(png)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
