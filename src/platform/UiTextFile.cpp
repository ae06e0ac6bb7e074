/*
 * Reads the language text file as raw bytes, wraps it in a CUiTextStore checked with a Qt MD5
 * digest, and signs it. Sign builds a store over the file's own content, takes its computed
 * signature and rewrites the file with that value in the signature line. The write goes through
 * QSaveFile, so the file on disk is replaced only when commit succeeds.
 */
#include "UiTextFile.h"

#include "QtMd5Digest.h"
#include "common_files/Trace.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr char kClassName[] = "UiTextFile";
constexpr char kSignatureSymbol[] = "__md5Signature";

// A signature line starts with the symbol followed directly by a space or tab: "__md5Signature =
// x" matches, while "__md5SignatureX" and the bare symbol do not.
bool IsSignatureLine(std::string_view line) {
    return line.starts_with(kSignatureSymbol) && line.size() > sizeof kSignatureSymbol - 1 &&
           (line[sizeof kSignatureSymbol - 1] == ' ' || line[sizeof kSignatureSymbol - 1] == '\t');
}

// Replaces every signature line, keeping each line's own line end; without one, adds it first.
std::string WithSignature(const std::string& content, const std::string& signature) {
    const std::string signatureLine = std::string(kSignatureSymbol) + " = " + signature;
    std::string result;
    bool replaced = false;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        // Each piece runs up to and including its '\n'; the last piece may have none.
        end = end == std::string::npos ? content.size() : end + 1;
        const std::string piece = content.substr(start, end - start);
        if (IsSignatureLine(piece)) {
            const auto lineEnd = piece.find_first_of("\r\n");
            result += signatureLine + (lineEnd == std::string::npos ? "" : piece.substr(lineEnd));
            replaced = true;
        } else {
            result += piece;
        }
        start = end;
    }
    if (!replaced) {
        // With no line to replace, the new top line copies the file's line ends: CRLF when any
        // CRLF is present or the file is empty, LF otherwise.
        const bool crLf = content.find("\r\n") != std::string::npos || content.empty();
        result = signatureLine + (crLf ? "\r\n" : "\n") + result;
    }
    return result;
}

} // namespace

namespace UiTextFile {

std::optional<std::string> Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::unique_ptr<CUiTextStore> Load(const std::string& path, const StringSource* edition) {
    QtMd5Digest digest;
    return std::make_unique<CUiTextStore>(Read(path), digest, edition);
}

int Sign(const std::string& path) {
    const std::optional<std::string> content = Read(path);
    if (!content) {
        Trace::Line(kClassName, "Sign() cannot read " + path);
        return 0;
    }
    QtMd5Digest digest;
    const CUiTextStore store(content, digest, nullptr);
    const std::string signedContent = WithSignature(*content, store.ComputedSignature());
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(signedContent.data(), static_cast<qint64>(signedContent.size())) !=
            static_cast<qint64>(signedContent.size()) ||
        !file.commit()) {
        Trace::Line(kClassName, "Sign() cannot write " + path);
        return 0;
    }
    return 1;
}

} // namespace UiTextFile
