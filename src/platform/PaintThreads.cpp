/*
 * Caps the application's shared thread pool at kPaintThreads helper threads.
 */
#include "platform/PaintThreads.h"

#include <QThreadPool>

namespace qv {

void limitPaintThreads() { QThreadPool::globalInstance()->setMaxThreadCount(kPaintThreads); }

} // namespace qv
