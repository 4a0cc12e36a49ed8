// The desktop entry's and the AppStream metainfo's texts in the window's
// translations. Built, not installed: the build runs it twice.
//
//   huefinder-desktop-translations texts DESKTOP METAINFO OUTPUT.cpp
//     lists the texts to translate as C++ that lupdate reads, so that they
//     join the .ts files beside the window's own;
//   huefinder-desktop-translations write DESKTOP METAINFO QM_FOLDER OUTPUT_FOLDER
//     writes both files again with every translation the folder's
//     huefinder_CODE.qm files give: Key[CODE]= lines in the desktop entry,
//     elements with xml:lang="CODE" in the metainfo.
//
// Texts in context "DesktopEntry": the desktop entry's GenericName, Comment and
// Keywords; in context "Metainfo": the metainfo's summary, the paragraphs and
// list items of its description, its keywords and screenshot captions. The
// program's name is a name and stays as it is.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const char *const DesktopContext = "DesktopEntry";
const char *const MetainfoContext = "Metainfo";

// A desktop entry's keys to translate, with the note for translators.
const std::pair<const char *, const char *> DesktopKeys[] = {
    {"GenericName", "The kind of program, shown under its name in the desktop's menu."},
    {"Comment", "The desktop menu's tooltip for the program."},
    {"Keywords",
     "Words the desktop's menu search finds the program by, each ended by a semicolon; "
     "words of your language, not the English ones."},
};

// The metainfo's elements to translate, with the note for translators.
const std::pair<const char *, const char *> MetainfoElements[] = {
    {"summary", "The software centre's one-line summary: no full stop at the end."},
    {"p", "A paragraph of the software centre's description."},
    {"li", "An item of a list in the software centre's description."},
    {"keyword", "A word the software centre's search finds the program by."},
    {"caption", "The caption of a screenshot in the software centre."},
};

const char *NoteFor(const auto &table, const QString &key) {
  for (const auto &[name, note] : table) {
    if (key == QLatin1String(name)) return note;
  }
  return nullptr;
}

struct Text {
  const char *Context;
  QString Source;
  const char *Note;
};

struct Translation {
  QString Code;  // "de", "pt_BR"
  std::unique_ptr<QTranslator> Translator;
};

[[noreturn]] void Fail(const QString &message) {
  std::fprintf(stderr, "huefinder-desktop-translations: %s\n", qPrintable(message));
  std::exit(1);
}

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1").arg(path));
  return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    Fail(QStringLiteral("cannot write %1").arg(path));
}

// A translation as one line: a desktop entry's value cannot hold a line break.
QString OneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text.trimmed();
}

// ---- the desktop entry ----

// "Key" of a "Key=value" or "Key[xx]=value" line, with its locale ("" for none).
struct DesktopLine {
  QString Key;
  QString Locale;
  QString Value;
};

std::optional<DesktopLine> ReadDesktopLine(const QString &line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (line.startsWith(QLatin1Char('#')) || equals <= 0) return std::nullopt;
  QString key = line.left(equals).trimmed();
  QString locale;
  const qsizetype bracket = key.indexOf(QLatin1Char('['));
  if (bracket > 0 && key.endsWith(QLatin1Char(']'))) {
    locale = key.mid(bracket + 1, key.size() - bracket - 2);
    key = key.left(bracket);
  }
  return DesktopLine{key, locale, line.mid(equals + 1).trimmed()};
}

// Only the main group's keys are the program's; an action's group would be
// another context.
template <typename Visit>
void EachDesktopLine(const QString &path, Visit visit) {
  const QStringList lines = QString::fromUtf8(ReadAll(path)).split(QLatin1Char('\n'));
  bool mainGroup = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString &line = lines[i];
    if (i + 1 == lines.size() && line.isEmpty()) break;  // the last line's end
    if (line.startsWith(QLatin1Char('[')))
      mainGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
    std::optional<DesktopLine> read;
    if (mainGroup) read = ReadDesktopLine(line);
    const char *note = read ? NoteFor(DesktopKeys, read->Key) : nullptr;
    visit(line, note != nullptr ? read : std::nullopt, note);
  }
}

void ListDesktopTexts(const QString &path, std::vector<Text> &texts) {
  EachDesktopLine(path,
                  [&](const QString &, const std::optional<DesktopLine> &read, const char *note) {
                    if (read && read->Locale.isEmpty() && !read->Value.isEmpty())
                      texts.push_back({DesktopContext, read->Value, note});
                  });
}

QByteArray TranslatedDesktop(const QString &path, const std::vector<Translation> &translations) {
  QString out;
  EachDesktopLine(
      path, [&](const QString &line, const std::optional<DesktopLine> &read, const char *) {
        if (read && !read->Locale.isEmpty()) return;  // made again below
        out += line + QLatin1Char('\n');
        if (!read || read->Value.isEmpty()) return;
        for (const Translation &t : translations) {
          QString text = OneLine(t.Translator->translate(DesktopContext, read->Value.toUtf8()));
          if (text.isEmpty()) continue;
          // A list's every item ends in a semicolon, the last one too.
          if (read->Key == QLatin1String("Keywords") && !text.endsWith(QLatin1Char(';')))
            text += QLatin1Char(';');
          out += QStringLiteral("%1[%2]=%3\n").arg(read->Key, t.Code, text);
        }
      });
  return out.toUtf8();
}

// ---- the metainfo ----

// An element's text as software centres show it: runs of blanks one space.
QString Normalized(const QString &text) { return text.simplified(); }

bool IsTranslated(const QXmlStreamReader &reader) {
  return reader.attributes().hasAttribute(QLatin1String("xml:lang"));
}

// The text of the element the reader stands on, read to its end; markup
// inside it is not supported.
QString ElementText(QXmlStreamReader &reader, const QString &path) {
  const QString name = reader.name().toString();
  const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
  if (reader.hasError())
    Fail(QStringLiteral("%1, line %2: <%3> holds markup, which is not supported: %4")
             .arg(path)
             .arg(reader.lineNumber())
             .arg(name, reader.errorString()));
  return Normalized(text);
}

void CheckRead(const QXmlStreamReader &reader, const QString &path) {
  if (reader.hasError())
    Fail(QStringLiteral("%1, line %2: %3")
             .arg(path)
             .arg(reader.lineNumber())
             .arg(reader.errorString()));
}

void ListMetainfoTexts(const QString &path, std::vector<Text> &texts) {
  QXmlStreamReader reader(ReadAll(path));
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement || IsTranslated(reader)) continue;
    const char *note = NoteFor(MetainfoElements, reader.name().toString());
    if (note == nullptr) continue;
    const QString text = ElementText(reader, path);
    if (!text.isEmpty()) texts.push_back({MetainfoContext, text, note});
  }
  CheckRead(reader, path);
}

QByteArray TranslatedMetainfo(const QString &path, const std::vector<Translation> &translations) {
  QXmlStreamReader reader(ReadAll(path));
  QByteArray out;
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartDocument:
        writer.writeStartDocument(QStringLiteral("1.0"));
        break;
      case QXmlStreamReader::EndDocument:
        writer.writeEndDocument();
        break;
      case QXmlStreamReader::Comment:
        writer.writeComment(reader.text().toString());
        break;
      case QXmlStreamReader::Characters:
        if (!reader.isWhitespace()) writer.writeCharacters(reader.text().toString());
        break;
      case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
      case QXmlStreamReader::StartElement: {
        const QString name = reader.name().toString();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (IsTranslated(reader)) {
          reader.skipCurrentElement();  // made again from the translations
          break;
        }
        if (NoteFor(MetainfoElements, name) == nullptr) {
          writer.writeStartElement(name);
          writer.writeAttributes(attributes);
          break;
        }
        const QString text = ElementText(reader, path);
        writer.writeStartElement(name);
        writer.writeAttributes(attributes);
        writer.writeCharacters(text);
        writer.writeEndElement();
        if (text.isEmpty()) break;
        for (const Translation &t : translations) {
          const QString translated =
              Normalized(t.Translator->translate(MetainfoContext, text.toUtf8()));
          if (translated.isEmpty()) continue;
          writer.writeStartElement(name);
          writer.writeAttributes(attributes);
          writer.writeAttribute(QStringLiteral("xml:lang"), t.Code);
          writer.writeCharacters(translated);
          writer.writeEndElement();
        }
        break;
      }
      default:
        break;
    }
  }
  CheckRead(reader, path);
  if (!out.endsWith('\n')) out += '\n';
  return out;
}

// ---- the two commands ----

QString CString(const QString &text) {
  QString quoted;
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) quoted += QLatin1Char('\\');
    quoted += c;
  }
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray TextsForLupdate(const std::vector<Text> &texts) {
  QString out = QStringLiteral(
      "// Made by huefinder-desktop-translations from the desktop entry and the metainfo,\n"
      "// for lupdate only: these are the texts it lists in the .ts files.\n"
      "#include <QtGlobal>\n\n"
      "const char *const DesktopTexts[] = {\n");
  std::set<std::pair<QString, QString>> listed;
  for (const Text &text : texts) {
    if (!listed.emplace(QString::fromLatin1(text.Context), text.Source).second) continue;
    out += QStringLiteral("    //: %1\n    QT_TRANSLATE_NOOP(\"%2\", %3),\n")
               .arg(QString::fromLatin1(text.Note), QString::fromLatin1(text.Context),
                    CString(text.Source));
  }
  out += QStringLiteral("};\n");
  return out.toUtf8();
}

std::vector<Translation> TranslationsIn(const QString &folder) {
  std::vector<Translation> translations;
  const QString prefix = QStringLiteral("huefinder_");
  const QStringList files =
      QDir(folder).entryList({QStringLiteral("huefinder_*.qm")}, QDir::Files, QDir::Name);
  for (const QString &file : files) {
    Translation t;
    t.Code = file.mid(prefix.size(), file.size() - prefix.size() - 3);
    t.Translator = std::make_unique<QTranslator>();
    if (!t.Translator->load(QDir(folder).filePath(file)))
      Fail(QStringLiteral("cannot load %1").arg(QDir(folder).filePath(file)));
    translations.push_back(std::move(t));
  }
  return translations;
}

int Usage() {
  std::fputs(
      "Usage: huefinder-desktop-translations texts DESKTOP METAINFO OUTPUT.cpp\n"
      "       huefinder-desktop-translations write DESKTOP METAINFO QM_FOLDER OUTPUT_FOLDER\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char *argv[]) {
  const QCoreApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 4 && args[0] == QLatin1String("texts")) {
    std::vector<Text> texts;
    ListDesktopTexts(args[1], texts);
    ListMetainfoTexts(args[2], texts);
    WriteAll(args[3], TextsForLupdate(texts));
    return 0;
  }
  if (args.size() == 5 && args[0] == QLatin1String("write")) {
    const std::vector<Translation> translations = TranslationsIn(args[3]);
    const QDir out(args[4]);
    WriteAll(out.filePath(QFileInfo(args[1]).fileName()), TranslatedDesktop(args[1], translations));
    WriteAll(out.filePath(QFileInfo(args[2]).fileName()),
             TranslatedMetainfo(args[2], translations));
    return 0;
  }
  return Usage();
}
