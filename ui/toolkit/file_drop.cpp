#include "ui/toolkit/file_drop.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

namespace tallywick::ui {

Drop WhatIsDropped(const QMimeData& data) {
    // A file manager offers a file's link also as text: the link decides.
    if (data.hasUrls()) {
        Drop drop{Drop::Kind::Files, {}};
        for (const QUrl& url : data.urls()) {
            if (!url.isLocalFile()) {
                return {};
            }
            // As the system writes names: C:\Users\... on Windows.
            drop.files.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
        }
        return drop.files.empty() ? Drop{} : drop;
    }
    if (data.hasText()) {
        return {Drop::Kind::Text, {}};
    }
    return {};
}

}  // namespace tallywick::ui
