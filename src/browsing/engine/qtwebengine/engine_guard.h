#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <exception>
#include <type_traits>
#include <utility>

#include "core/error_boundary.h"

// The engine calls our code from inside its own frames, which no exception
// may cross. Everything it calls there (its signals, the page's questions,
// script and markup results, dialogs, permission, request and download
// callbacks) goes through these helpers: a failure of ours ends there, the
// engine gets the answer the abandoned work leaves (the fallback), and the
// error boundary reports the failure from the event loop once the engine's
// call has returned, so the message shown runs no event loop inside the
// engine's frames.

// Runs work; answers whether it succeeded.
template <typename Work>
bool RunGuarded(Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [failure = std::current_exception()] { ReportException(failure); });
    return false;
  }
}

// Runs work; its result, or fallback when it failed.
template <typename Result, typename Work>
Result GuardedAnswer(Result fallback, Work&& work) {
  RunGuarded([&] { fallback = std::forward<Work>(work)(); });
  return fallback;
}

// Calls callback with the arguments, or with none when it takes none.
template <typename Callback, typename... Args>
void CallWithWhatItTakes(Callback& callback, Args&&... args) {
  if constexpr (std::is_invocable_v<Callback&, Args&&...>)
    callback(std::forward<Args>(args)...);
  else
    callback();
}

// The callback, wrapped to run in the boundary. It may take the arguments
// it is called with, or none.
template <typename Callback>
auto Guarded(Callback callback) {
  return [callback = std::move(callback)](auto&&... args) mutable -> void
           requires(std::is_invocable_v<Callback&, decltype(args)...> || std::is_invocable_v<Callback&>) {
    RunGuarded([&] { CallWithWhatItTakes(callback, std::forward<decltype(args)>(args)...); });
  };
}

// QObject::connect for the engine's signals and for ours that the engine
// raises: the slot runs in the boundary.
template <typename Signal, typename Slot>
QMetaObject::Connection GuardedConnect(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
                                       const QObject* context, Slot slot) {
  return QObject::connect(sender, signal, context, Guarded(std::move(slot)));
}
