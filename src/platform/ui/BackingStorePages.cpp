#include "platform/ui/BackingStorePages.h"

#include "platform/FreshPages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintDevice>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace qv {

namespace {

class FirstExpose : public QObject {
public:
    explicit FirstExpose(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The platform window exists from the first show; its first exposure comes after.
        if (watched == window_ && e->type() == QEvent::Show && window_->windowHandle() && !handle_) {
            handle_ = window_->windowHandle();
            handle_->installEventFilter(this);
        } else if (watched == handle_ && e->type() == QEvent::Expose && handle_->isExposed()) {
            takePages();
            window_->removeEventFilter(this);
            handle_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void takePages() {
        QBackingStore* store = window_->backingStore();
        if (!store)
            return;
        // The repaint that follows this exposure would size the store itself; sized now, its
        // pages can be taken before anything is painted. The whole window is marked for that
        // repaint, as a store sized there would have it.
        if (store->size() != window_->size()) {
            store->resize(window_->size());
            window_->update();
        }
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image)
            takeFreshPages(*static_cast<const QImage*>(device));
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
};

} // namespace

void takeBackingStorePagesAtFirstExpose(QWidget* window) {
    if (window)
        new FirstExpose(window);
}

} // namespace qv
