#pragma once

// The downloads still asking where to go or still transferring: the main
// window asks before it closes while there are any.
int ActiveDownloadCount();
