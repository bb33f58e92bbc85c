// Chromium's processes as Linux shows them (/proc): the CPU time each has used, and the memory
// of one. The renderer of a run is the one whose CPU time grew most over it: only one page is
// open at a time, and a spare renderer waiting for the next page stays idle.
'use strict';

const fs = require('node:fs');
const { execFileSync } = require('node:child_process');

const CLOCK_TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString());

function stat(pid) {
  try {
    // The command may hold spaces and parentheses: the fields start after its last ")".
    const s = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = s.slice(s.lastIndexOf(')') + 2).split(' ');
    return { ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / CLOCK_TICKS };
  } catch {
    return null;  // gone meanwhile
  }
}

function isRenderer(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
  } catch {
    return false;
  }
}

// The CPU seconds of the browser and of every process below it, by pid.
function cpuTimes(browserPid) {
  const all = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const s = stat(name);
    if (s) all.set(Number(name), s);
  }
  const times = new Map();
  const visit = (pid) => {
    times.set(pid, { cpu: all.get(pid).cpu, renderer: isRenderer(pid) });
    for (const [child, s] of all) if (s.ppid === pid) visit(child);
  };
  if (all.has(browserPid)) visit(browserPid);
  return times;
}

// From two cpuTimes: the renderer that worked most and its CPU seconds, and all processes'.
function cpuBetween(before, after) {
  let renderer = null, rendererCpu = 0, total = 0;
  for (const [pid, a] of after) {
    const used = a.cpu - (before.get(pid)?.cpu ?? 0);
    total += used;
    if (a.renderer && used >= rendererCpu) {
      renderer = pid;
      rendererCpu = used;
    }
  }
  return { renderer, rendererCpu, total };
}

// Resident and private memory of a process, in kB.
function memoryOf(pid) {
  const field = (text, name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)[1]);
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return { rss: field(rollup, 'Rss'), private: field(rollup, 'Private_Clean') + field(rollup, 'Private_Dirty') };
}

module.exports = { cpuTimes, cpuBetween, memoryOf };
