#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

#include "core/error_boundary.h"

// The engine calls our code from inside its own frames, which no exception
// may cross. Everything it calls there (its signals, the page's questions,
// script and markup results, dialogs, permission, request and download
// callbacks) goes through these helpers: a failure of ours is reported by
// the error boundary and ends there, and the engine gets the answer the
// abandoned work leaves (the fallback).

// Runs work in the boundary; its result, or fallback when it failed.
template <typename Result, typename Work>
Result GuardedAnswer(Result fallback, Work&& work) {
  RunReportingErrors([&] { fallback = std::forward<Work>(work)(); });
  return fallback;
}

// The callback, wrapped to run in the boundary. It may take the arguments
// it is called with, or none.
template <typename Callback>
auto Guarded(Callback callback) {
  return [callback = std::move(callback)](auto&&... args) mutable {
    RunReportingErrors([&] {
      if constexpr (std::is_invocable_v<Callback&, decltype(args)...>)
        callback(std::forward<decltype(args)>(args)...);
      else
        callback();
    });
  };
}

// QObject::connect for the engine's signals and for ours that the engine
// raises: the slot runs in the boundary.
template <typename Signal, typename Slot>
QMetaObject::Connection GuardedConnect(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
                                       const QObject* context, Slot slot) {
  return QObject::connect(sender, signal, context, Guarded(std::move(slot)));
}
