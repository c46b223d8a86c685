#pragma once

// How much of a page the engine keeps running, from most to least: Active
// (shown or ready to be), Frozen (its scripts, timers and loads stand still;
// its memory stays), Discarded (its renderer is gone; only its address,
// title and history remain, and it loads again when made active).
enum class TPageLifecycle { Active, Frozen, Discarded };

// What a page is doing that freezing or discarding it would break, as only
// the engine knows it.
struct TPageActivity {
  // It played sound in the last moments.
  bool Audible = false;
  // A download it started is still running.
  bool Downloading = false;
  // One of its dialogs (alert, confirmation, file chooser, sign-in) waits
  // for the person.
  bool DialogOpen = false;
  // The lowest state the engine itself finds safe for it: it keeps a page
  // Active while it loads and holds back from discarding one with form
  // input that a reload would lose.
  TPageLifecycle LowestSafe = TPageLifecycle::Discarded;
};
