// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// How many processors this process may run on: those of its affinity mask
// (taskset, cgroups, a batch system's allotment), not every one the machine has.
#pragma once

// At least 1.
int UsableProcessors();
