// The release-notes window "バージョンアップ履歴": the lines of release.txt and an OK button.
#pragma once

#include <QDialog>

namespace kizamo {

class ReleaseNotesDialog : public QDialog {
    Q_OBJECT
public:
    // `appFolder` holds release.txt; a missing file gives an empty list.
    explicit ReleaseNotesDialog(const QString& appFolder, QWidget* parent = nullptr);
};

}  // namespace kizamo
