/*
 * Turns a puzzle file into a small PNG of its grid, within a time limit. The bytes are read and
 * parsed, the grid is painted into an image, and the image is encoded in memory, all while a
 * second thread counts down. Only after that thread has been joined is the output file written, so
 * running out of time cannot cut a write short.
 */
#include "shell/Thumbnail.h"

#include "shell/ConsoleLine.h"

#include "documents/Documents.h"
#include "platform/SaveFile.h"
#include "text/App.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

namespace {

// Ends the program, with nothing written, should the work it watches not be over in time.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds patience, std::function<void()> giveUp)
        : thread_([this, patience, giveUp = std::move(giveUp)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, patience, [this] { return over_; }))
                  giveUp();
          }) {}
    ~Watchdog() { stop(); }
    // After the join, giveUp either has already ended the program or can no longer run. A second
    // call, as from the destructor, finds nothing to join.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    // Declared last because members are built in order: the thread uses the three above as soon as
    // it starts.
    std::thread thread_;
};

// The puzzle a file holds, in any layout the program reads; nothing for any other file.
std::optional<PuzzleReadResult> readPuzzle(const QString& input, QString& problem) {
    QByteArray data;
    if (!readPuzzleBytes(input, data)) {
        problem = App::kThumbnailNotRead();
        return std::nullopt;
    }
    PuzzleReadResult read = readPuzzleFile(data, Documents::isPlayerFileName(QFileInfo(input).fileName()));
    // A refused kind keeps its own reason and skips the older layout. If both readers fail, the
    // first one's problem is told.
    if (!read.ok() && read.status != ReadStatus::KindRefused) {
        PuzzleReadResult old = readOldPuzzleFile(data);
        if (old.ok())
            read = std::move(old);
    }
    if (!read.ok()) {
        problem = read.problem.isEmpty() ? App::kThumbnailNotAPuzzle() : read.problem;
        return std::nullopt;
    }
    return std::optional<PuzzleReadResult>(std::move(read));
}

} // namespace

QImage drawGridThumbnail(const PuzzleFileContent& puzzle, int longestSide) {
    // Sizes from the file are held within the letter array, so 0 counts as 1.
    const int across = std::clamp(puzzle.xzone, 1, puzzle.letter.upper1());
    const int down = std::clamp(puzzle.yzone, 1, puzzle.letter.upper2());
    // A 15 by 10 grid at 128 gives 8.53 pixels a square and a picture of 128 by 85.
    const double square = static_cast<double>(longestSide) / std::max(across, down);
    const QSize size(std::max(1, static_cast<int>(std::lround(square * across))),
                     std::max(1, static_cast<int>(std::lround(square * down))));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x20, 0x20));
    QPainter painter(&picture);
    // Squares meet on whole pixels, each from its own left edge to the next one's, so no gap
    // or overlap shows between them at any size.
    auto edge = [square](int n) { return static_cast<int>(std::lround(square * n)); };
    // At 128 pixels, 21 squares across still get dark lines; 22 fall below 6 pixels each and get
    // none.
    const int line = square >= 6 ? 1 : 0;
    for (int c = 1; c <= across; ++c)
        for (int r = 1; r <= down; ++r) {
            if (puzzle.letter(c, r).isEmpty())
                continue;
            // QRect includes both corners, hence the minus 1.
            const QRect cell(QPoint(edge(c - 1), edge(r - 1)), QPoint(edge(c) - 1, edge(r) - 1));
            painter.fillRect(cell.adjusted(line, line, -line, -line), Qt::white);
        }
    return picture;
}

int writeThumbnail(const QString& input, const QString& output, int longestSide, std::FILE* errors) {
    QByteArray png;
    {
        Watchdog watchdog(kThumbnailPatience, [errors, input] {
            writeLine(errors, App::kThumbnailFailed().arg(input, App::kThumbnailTooLong()));
            // Ends at once without running destructors, as the main thread may still be busy.
            std::_Exit(1);
        });
        QString problem;
        const std::optional<PuzzleReadResult> read = readPuzzle(input, problem);
        if (!read) {
            // Stopped first, so that a late timeout cannot add a second message.
            watchdog.stop();
            writeLine(errors, App::kThumbnailFailed().arg(input, problem));
            return 1;
        }
        const QImage picture = drawGridThumbnail(*read->content, longestSide);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    if (png.isEmpty() || !writeFileWhole(output, png)) {
        writeLine(errors, App::kThumbnailNotWritten().arg(output));
        return 1;
    }
    return 0;
}

} // namespace qv
