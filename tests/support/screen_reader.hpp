#pragma once

// A screen reader listening in process. Qt passes accessibility events on only while a reader is
// connected to the platform's accessibility, which never happens on the offscreen test platform
// (QAccessible::setActive merely tells observers). A ScreenReader turns the platform's
// accessibility on as a reader's connection does, and hands every event to its listener.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <functional>
#include <utility>

namespace hw::test {

class ScreenReader {
  public:
    using Listener = std::function<void(QAccessibleEvent*)>;

    explicit ScreenReader(Listener listener) {
        listener_of_all() = std::move(listener);
        QAccessible::installUpdateHandler(&hear);
        platform()->setActive(true);
    }
    ~ScreenReader() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        listener_of_all() = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

  private:
    static QPlatformAccessibility* platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static Listener& listener_of_all() {
        static Listener listener;
        return listener;
    }
    static void hear(QAccessibleEvent* event) {
        if (listener_of_all()) {
            listener_of_all()(event);
        }
    }
};

}  // namespace hw::test
