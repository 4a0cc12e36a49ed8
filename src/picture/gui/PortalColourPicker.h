// Pick from Screen on Wayland, where no program may read the screen: the
// desktop portal's colour picker (org.freedesktop.portal.Screenshot, its
// PickColor method), over D-Bus. The portal answers through a Request
// object's Response signal, subscribed to before the call so that no answer
// is missed.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "data/Stitchstructures.h"

class QDBusPendingCallWatcher;

namespace huefinder {

class TPortalColourPicker : public QObject {
  Q_OBJECT
 public:
  explicit TPortalColourPicker(const QDBusConnection &bus, QObject *parent = nullptr);

  // Asks whether the portal is on the bus with a colour picker (version 2 or
  // later of its Screenshot interface); Checked answers, never at once.
  void Check();
  // Asks the portal for a colour. parentWindow names the window the portal's
  // dialog belongs to ("x11:1c00007"), or is empty. One pick at a time: while
  // one runs, another does nothing.
  void Pick(const QString &parentWindow);
  bool Picking() const { return picking_; }

 signals:
  void Checked(bool available);
  void ColourPicked(huefinder::ColourValue colour);
  void Cancelled();
  void Failed(const QString &message);

 private slots:
  void Response(uint response, const QVariantMap &results);

 private:
  void Listen(const QString &requestPath);
  void StopListening();
  void PickCalled(QDBusPendingCallWatcher *call);
  void Fail(const QString &message);

  QDBusConnection bus_;
  QString requestPath_;  // the Request object whose Response is awaited
  bool picking_ = false;
  unsigned tokens_ = 0;
};

}  // namespace huefinder
