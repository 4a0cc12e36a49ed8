/*
 * Makes the phrases spoken for colours, threads and blends, and plugs a factory into QAccessible
 * that answers for widgets marked with dynamic properties. The setters only store a property on
 * the widget; Factory reads it when Qt asks for that widget's accessible interface. A role is
 * fixed when the interface is built, while a caption is looked up again each time the name is
 * asked for, so it follows a caption label whose text changes. Until the factory is installed the
 * properties have no effect.
 */
#include "qt/Accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "qt/Convert.h"

namespace huefinder {
namespace {

// Dynamic properties the factory below reads.
constexpr const char *RoleProperty = "huefinderAccessibleRole";
constexpr const char *CaptionProperty = "huefinderCaption";
// Holds the caption's label as a QObject pointer; when both caption properties are set, this one
// wins.
constexpr const char *CaptionLabelProperty = "huefinderCaptionLabel";

// A control with the role it was given; its name and description as the
// widget has them.
class TRoledAccessible : public QAccessibleWidget {
 public:
  TRoledAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// A result value read with its caption: "Number: 310". The caption is a
// label's current text, or words of its own.
class TCaptionedValue : public QAccessibleWidget {
 public:
  explicit TCaptionedValue(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  // Only the name is made here, other texts come from the base class. A name set on the label
  // itself goes before any caption.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto *label = static_cast<const QLabel *>(widget());
    if (!label->accessibleName().isEmpty()) return label->accessibleName();
    QString caption = label->property(CaptionProperty).toString();
    if (const auto *captionLabel =
            qobject_cast<const QLabel *>(label->property(CaptionLabelProperty).value<QObject *>()))
      caption = captionLabel->text();
    // Trimmed first, so that "Number: " also ends in its colon. The colon then goes because the
    // pattern below brings its own: "Number:" and "310" give "Number: 310".
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.isEmpty()
               ? label->text()
               : QCoreApplication::translate("Accessible", "%1: %2").arg(caption, label->text());
  }
};

// The caption test comes first, so a label with both a caption and a role is read as a captioned
// value and its role is not used. Null means the widget is not ours, and Qt goes on to its other
// factories.
QAccessibleInterface *Factory(const QString &, QObject *object) {
  auto *widget = qobject_cast<QWidget *>(object);
  if (!widget) return nullptr;
  if (auto *label = qobject_cast<QLabel *>(widget);
      label != nullptr && (label->property(CaptionProperty).isValid() ||
                           label->property(CaptionLabelProperty).isValid())) {
    return new TCaptionedValue(label);
  }
  const QVariant role = widget->property(RoleProperty);
  if (role.isValid()) return new TRoledAccessible(widget, QAccessible::Role(role.toInt()));
  return nullptr;
}

}  // namespace

QString SpokenColour(ColourValue colour) {
  const rgbcolour rgb = SplitColour(colour);
  return QCoreApplication::translate("Accessible", "red %1 green %2 blue %3")
      .arg(rgb.Red)
      .arg(rgb.Green)
      .arg(rgb.Blue);
}

QString SpokenThread(std::string_view listTitle, const DMCColourData &thread) {
  // Blank parts are left out so that no stray spaces are spoken: "DMC", "310" and an empty name
  // give "DMC 310".
  QStringList who;
  for (const QString &part : {QStringFromCp1252(listTitle), QStringFromCp1252(thread.Number),
                              QStringFromCp1252(thread.Name)}) {
    if (!part.trimmed().isEmpty()) who << part.trimmed();
  }
  const ColourValue colour = MakeColour(ClampComponent(thread.Red), ClampComponent(thread.Green),
                                        ClampComponent(thread.Blue));
  // Both texts go into one arg call: with chained calls, a "%2" inside a thread's name would be
  // taken for the next placeholder.
  return QCoreApplication::translate("Accessible", "%1, %2")
      .arg(who.join(QLatin1Char(' ')), SpokenColour(colour));
}

namespace {

// "Blend of 310 and 321", from the blend's number "310+321".
QString BlendOf(std::string_view blendNumber) {
  QStringList threads = QStringFromCp1252(blendNumber).split(QLatin1Char('+'));
  for (QString &thread : threads) {
    thread = thread.trimmed();
    // "2×310" of a three-strand mix reads as words, not as a sum.
    const qsizetype times = thread.indexOf(QChar(0x00D7));
    // In "2×310" the sign is at 1, which gives "2 strands of 310". A sign at 0 has no count before
    // it, so that text stays as it is.
    if (times > 0)
      thread = QCoreApplication::translate("Accessible", "%1 strands of %2")
                   .arg(thread.left(times), thread.mid(times + 1));
  }
  QString which = threads.value(0);
  if (threads.size() >= 2) {
    // The last thread is taken off before the rest are joined: "310+321+550" becomes "310, 321 and
    // 550". A single thread skips this and stands alone.
    const QString last = threads.takeLast();
    which = QCoreApplication::translate("Accessible", "%1 and %2")
                .arg(threads.join(QStringLiteral(", ")), last);
  }
  return QCoreApplication::translate("Accessible", "Blend of %1").arg(which);
}

}  // namespace

QString SpokenBlend(std::string_view blendNumber, const QString &error) {
  return QCoreApplication::translate("Accessible", "%1, error %2").arg(BlendOf(blendNumber), error);
}

QString SpokenBlendColour(std::string_view blendNumber, ColourValue colour) {
  return QCoreApplication::translate("Accessible", "%1, %2")
      .arg(BlendOf(blendNumber), SpokenColour(colour));
}

void SetValueCaption(QLabel *value, QLabel *caption) {
  // Only the pointer is stored, so the caption label must live as long as the value may be asked
  // for its name.
  value->setProperty(CaptionLabelProperty, QVariant::fromValue<QObject *>(caption));
}

void SetValueCaption(QLabel *value, const QString &caption) {
  value->setProperty(CaptionProperty, caption);
}

// Set the role before a screen reader first asks about the control, since an interface already
// built keeps the role it was made with.
void SetAccessibleRole(QWidget *control, QAccessible::Role role) {
  control->setProperty(RoleProperty, static_cast<int>(role));
}

void InstallAccessibleNames() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&Factory);
}

}  // namespace huefinder
