#pragma once

// Keeps the program's own network code (the background fetcher) on this
// machine in tests: a connection to any host but the loopback goes to a
// closed local port and fails at once, without a name lookup. Tests load
// pages of made-up hosts into the fake engine, whose icons would otherwise
// be asked of the real network.
void KeepNetworkOnLoopback();
