/*
 * Runs external programs with QProcess. A program is either waited for while the window's events
 * keep being pumped, or launched detached. Both paths go through prepare, which sets the program,
 * its arguments and an environment that carries the window-state variable only when a maximised
 * window is asked for.
 */
#include "generator/shell/ui/process_runner_qt.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace varnock {

namespace {

// Wait slice between two event pumps, in milliseconds.
constexpr int kPumpInterval = 20;

void prepare(QProcess& process, const ProcessCommand& command) {
    process.setProgram(QString::fromStdString(command.program.string()));
    QStringList arguments;
    for (const std::string& a : command.arguments)
        arguments << QString::fromStdString(a);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any inherited value is removed first, so a child that asks for a normal window never sees
    // "maximised" from this program's own environment.
    environment.remove(kWindowStateVariable);
    if (command.window == WindowState::Maximised)
        environment.insert(kWindowStateVariable, "maximised");
    process.setProcessEnvironment(environment);
}

void reportErrorOutput(QProcess& process, Reporter& events) {
    // Split on newlines with blank lines dropped, so each remaining trimmed line becomes one
    // diagnostic.
    const QString text = QString::fromLocal8Bit(process.readAllStandardError());
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        events.diagnostic(line.trimmed().toStdString());
}

} // namespace

ProcessResult QtProcessRunner::run(const ProcessCommand& command, Reporter& events) {
    QProcess process;
    prepare(process, command);
    // Standard output goes straight to this program's own output. Only the error channel is kept
    // to be read once the program ends.
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start();
    if (!process.waitForStarted())
        return {ProcessResult::Status::NotStarted, 0, process.errorString().toStdString()};
    // Waits in 20 ms slices. The state check ends the loop when the process stops without
    // waitForFinished returning true.
    while (!process.waitForFinished(kPumpInterval) && process.state() != QProcess::NotRunning)
        events.pumpEvents();
    reportErrorOutput(process, events);
    if (process.exitStatus() == QProcess::CrashExit)
        return {ProcessResult::Status::Crashed, 0, process.errorString().toStdString()};
    return {ProcessResult::Status::Exited, process.exitCode(), {}};
}

ProcessResult QtProcessRunner::start(const ProcessCommand& command) {
    QProcess process;
    prepare(process, command);
    // Nothing is waited for or read here: Started only means the launch succeeded.
    if (!process.startDetached())
        return {ProcessResult::Status::NotStarted, 0, process.errorString().toStdString()};
    return {ProcessResult::Status::Started, 0, {}};
}

} // namespace varnock
