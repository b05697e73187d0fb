// List files: a play list stored as a Rich Text Format document with one row per paragraph, the way a
// rich-edit control on a Chinese desktop writes it (code page 936 declared, GBK bytes as \'hh, characters
// outside GBK as \uN?). The reader is tolerant: it takes documents from the old Windows version and from
// other RTF writers (declared code pages, font charsets, \uN with \ucN, skipped destinations, \bin data),
// never recurses, and returns what it could read from damaged input.
//
// A list travels through a plain "transfer text" ('\n' between lines), exactly like the rich-text box the
// file window used as its buffer:
//   save:  rows -> listTextFromRows() -> rtfFromText() -> file
//   open:  file -> textFromRtf()      -> rowsFromListText() -> rows
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// The transfer text Save builds: every row followed by a line feed, then one more empty line,
// so N rows give N + 1 paragraph breaks and an empty list a single empty paragraph.
QString listTextFromRows(const QStringList& rows);

// The rows Open takes from a transfer text of L lines: lines 0 to L - 3. The last two lines are the empty
// paragraph Save adds and the empty line after the final break; a text without that final empty paragraph
// thus loses its last row, and empty lines inside become empty rows.
QStringList rowsFromListText(const QString& text);

// An RTF document holding `text`; each '\n' becomes a paragraph break.
QByteArray rtfFromText(const QString& text);

// The plain text of an RTF document, every paragraph or line break as '\n'. Returns nullopt when the data
// is not RTF at all; a damaged document (truncated, unbalanced, unknown code page) yields what was readable.
std::optional<QString> textFromRtf(QByteArrayView rtf);

} // namespace velto
