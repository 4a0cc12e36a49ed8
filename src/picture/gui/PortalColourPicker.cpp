/*
 * Asks the desktop portal for a colour by asynchronous D-Bus calls and reports the outcome as
 * signals. Check reads the interface version. Pick subscribes to the expected Request path and
 * then calls PickColor; PickCalled handles the reply to that call, which carries only a path or an
 * error, while the colour itself arrives in Response. The picking_ flag and requestPath_ tie these
 * steps together: Response and Fail both clear them before they emit.
 */
#include "picture/gui/PortalColourPicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include "picture/ScreenPick.h"

namespace huefinder {
namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the Screenshot interface.
constexpr uint PickColorVersion = 2;

// Where the portal puts the Request of a call made with this handle token:
// the caller's unique name without its colon, dots made underscores.
QString RequestPathFor(const QDBusConnection &bus, const QString &token) {
  // For example, the name ":1.42" and the token "huefinder1" give
  // "/org/freedesktop/portal/desktop/request/1_42/huefinder1".
  QString sender = bus.baseService();
  if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// results["color"]: a structure of three doubles, red, green and blue in 0 .. 1.
bool ReadColour(const QVariant &value, ColourValue &colour) {
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return false;
  // Const matters here: it selects the overloads of beginStructure and endStructure that read,
  // where the non-const ones write.
  const QDBusArgument argument = value.value<QDBusArgument>();
  // The signature is checked before anything is extracted, and on a mismatch the caller's colour
  // is left untouched.
  if (argument.currentSignature() != QLatin1String("(ddd)")) return false;
  double red = 0, green = 0, blue = 0;
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  colour = ColourFromUnits(red, green, blue);
  return true;
}

}  // namespace

TPortalColourPicker::TPortalColourPicker(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), bus_(bus) {
  setObjectName(QStringLiteral("PortalColourPicker"));
}

void TPortalColourPicker::Check() {
  if (!bus_.isConnected()) {
    // Emitting from the event loop lets the caller finish first, as it does when the bus answers.
    QTimer::singleShot(0, this, [this] { emit Checked(false); });
    return;
  }
  QDBusMessage get = QDBusMessage::createMethodCall(
      PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << ScreenshotInterface << QStringLiteral("version");
  auto *call = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
  connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
    // The watcher is still emitting its signal, so it is deleted later rather than here.
    done->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *done;
    bool number = false;
    // An error leaves number false, as does a value that is no number, so both report the picker
    // as unavailable; version 1 does too.
    const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&number);
    emit Checked(number && version >= PickColorVersion);
  });
}

void TPortalColourPicker::Pick(const QString &parentWindow) {
  if (picking_) return;
  // Set before the bus is tested, so that a second Pick is also ignored while the delayed failure
  // is pending.
  picking_ = true;
  if (!bus_.isConnected()) {
    QTimer::singleShot(0, this, [this] { Fail(tr("There is no session bus.")); });
    return;
  }
  // The counter gives successive picks different tokens, huefinder1 then huefinder2, and so
  // different Request paths.
  const QString token = QStringLiteral("huefinder%1").arg(++tokens_);
  Listen(RequestPathFor(bus_, token));
  QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface,
                                                     QStringLiteral("PickColor"));
  call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
  auto *pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this, &TPortalColourPicker::PickCalled);
}

void TPortalColourPicker::PickCalled(QDBusPendingCallWatcher *call) {
  call->deleteLater();
  const QDBusPendingReply<QDBusObjectPath> reply = *call;
  if (!picking_) return;  // answered already
  if (reply.isError()) {
    Fail(reply.error().message());
    return;
  }
  // An older portal chooses the path itself.
  const QString path = reply.value().path();
  // When the path is the predicted one, the subscription made before the call stays in place;
  // otherwise it moves to the path returned.
  if (path != requestPath_) {
    StopListening();
    Listen(path);
  }
}

void TPortalColourPicker::Response(uint response, const QVariantMap &results) {
  if (!picking_) return;
  // The state is reset before any signal goes out, so a receiver may start another pick from its
  // slot.
  StopListening();
  picking_ = false;
  // 0: done, 1: cancelled by the user, 2: ended otherwise.
  if (response == 1) {
    emit Cancelled();
    return;
  }
  ColourValue colour = 0;
  if (response != 0 || !ReadColour(results.value(QStringLiteral("color")), colour)) {
    emit Failed(tr("The desktop portal gave no colour."));
    return;
  }
  emit ColourPicked(colour);
}

void TPortalColourPicker::Listen(const QString &requestPath) {
  requestPath_ = requestPath;
  // The slot is looked up by this text at run time, so its name and parameter types must match the
  // declaration in the class.
  bus_.connect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
               SLOT(Response(uint, QVariantMap)));
}

void TPortalColourPicker::StopListening() {
  if (requestPath_.isEmpty()) return;
  // These arguments must stay the same as in Listen, or the subscription is not found and remains.
  bus_.disconnect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                  SLOT(Response(uint, QVariantMap)));
  requestPath_.clear();
}

void TPortalColourPicker::Fail(const QString &message) {
  // Without a bus nothing was subscribed, and the empty path makes this call do nothing.
  StopListening();
  picking_ = false;
  emit Failed(message);
}

}  // namespace huefinder
