#pragma once

#include <QImage>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// Where a picture of text holds ink, that is any colour but the ground's.
struct Ink {
    std::vector<std::pair<int, int>> bands; // the first and last row of each band of inked rows
    int left = 0;                           // the first inked column, the width when none is
    int right = -1;                         // the last inked column, -1 when none is

    static Ink in(const QImage& image, QRgb ground) {
        Ink ink;
        ink.left = image.width();
        int bandStart = -1;
        for (int y = 0; y <= image.height(); ++y) {
            bool inked = false;
            for (int x = 0; y < image.height() && x < image.width(); ++x) {
                if (image.pixel(x, y) != ground) {
                    inked = true;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            }
            if (inked && bandStart < 0) {
                bandStart = y;
            } else if (!inked && bandStart >= 0) {
                ink.bands.emplace_back(bandStart, y - 1);
                bandStart = -1;
            }
        }
        return ink;
    }

    // The colour that covers most of the picture, taken for the ground.
    static QRgb commonest(const QImage& image) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ++counts[image.pixel(x, y)];
            }
        }
        QRgb colour = 0;
        int most = 0;
        for (const auto& [candidate, count] : counts) {
            if (count > most) {
                colour = candidate;
                most = count;
            }
        }
        return colour;
    }
};
