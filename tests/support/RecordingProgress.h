#pragma once

#include "platform/Progress.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace qv::test {

// Stands where the progress window stands (install it with setProgressPresenter): records the
// text, the total and every step a long task shows, and whether the task ended.
struct RecordingProgress : ProgressPresenter {
    void begin(const QString& t, qint64 n) override {
        text = t;
        total = n;
        steps.clear();
        ended = false;
        ++begun;
        if (onBegin)
            onBegin();
    }
    void advance(qint64 done) override { steps.push_back(done); }
    void end() override { ended = true; }
    // The task showed its progress from start to end over `size` bytes.
    void check(qint64 size) const {
        EXPECT_EQ(total, size);
        ASSERT_GT(steps.size(), 10u);
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
        EXPECT_LE(steps.back(), total);
        EXPECT_GT(steps.back(), total * 9 / 10);
        EXPECT_TRUE(ended);
    }
    QString text;
    qint64 total = 0;
    std::vector<qint64> steps;
    bool ended = false;
    int begun = 0;
    // Runs as the task's progress begins, to look at the windows then.
    std::function<void()> onBegin;
};

} // namespace qv::test
