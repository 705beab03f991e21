// Runs the built program as a shell starts it on a machine without a window system, for the tests
// of the command-line modes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kizamo::test {

struct ProgramRun {
    int status = -1;   // the exit status; -1 when the program crashed or was stopped
    QByteArray bytes;  // standard output as written
    QString out;       // the same read as UTF-8
    QString err;
};

// The environment of a user's shell on a machine without a window system.
inline QProcessEnvironment ShellEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(name);
    return environment;
}

inline ProgramRun Kizamo(const QStringList& arguments,
                         const QProcessEnvironment& environment = ShellEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(KIZAMO_PROGRAM, arguments);
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "kizamo did not finish";
        process.kill();
        process.waitForFinished();
    }
    ProgramRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.bytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.bytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace kizamo::test
