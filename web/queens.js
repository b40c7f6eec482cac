// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The page's front end: the window's controls, board and status line over
// the game compiled to WebAssembly. The game is deterministic; the page
// keeps the time, running the search in slices on animation frames so that
// input is answered within a frame, and seeking hints in a worker.
"use strict";

(() => {
  const look = JSON.parse(document.getElementById("look").textContent);
  const allTexts = JSON.parse(document.getElementById("texts").textContent);

  // The game's messages, in the order of its Message list.
  const MessageTexts = [
    "", "how many queens are needed to cover a chessboard?", "welcome at the queens puzzle",
    "solve puzzle by yourself", "click GO to solve", "field already covered", "all fields covered",
    "puzzle solved. Press GO for more solutions.", "solving puzzle...", "click RESET first", "no solution",
    "search interrupted", "nothing to undo", "nothing to redo", null, null,
    "no hint: this board takes too long to answer", null, "no step to go back to",
  ];
  const Message = { AllCovered: 6, Solved: 7, HintPutDown: 14, HintTakeUp: 15, PositionRefused: 17 };
  // What undo, redo and the step back did (the game's Outcome).
  const Outcome = { Done: 0, NothingToDo: 1, Refused: 2 };
  // Why a text is no position (PositionTextError's kinds, in their order), as the window says it.
  const PositionErrors = [
    "the text names no squares", "a position is one line; the text has more", "'%1' is not a board from 1 × 1 to 26 × 26",
    "'%1' is not a square of %2 × %2", "%1 is named twice", "%1 and %2 are on one row", "%1 and %2 are on one column",
    "%1 and %2 are on one diagonal",
  ];
  const Bits = { Queen: 1, Row: 2, Column: 4, Rising: 8, Falling: 16 };
  const Pace = { Step: 0, Normal: 1, Fast: 2 };
  // The window's pace: a step every stepIntervalMs at the step pace; at the
  // others slices for half a frame, the rest left for drawing and input.
  const pacing = look.pacing;
  const FrameBudgetMs = pacing.frameMs / 2;
  // The progress line's estimate: probes for about this long, at most this many, as the window's.
  const ProbeBudgetMs = 3, MostProbes = 1000;

  // The language: ?lang=xx, else the browser's first that has a translation.
  function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    const wanted = asked ? [asked] : navigator.languages || [navigator.language];
    for (const tag of wanted) {
      if (!tag) continue;
      if (tag.toLowerCase().startsWith("en")) return "en";
      const exact = Object.keys(allTexts).find((l) => l.toLowerCase() === tag.toLowerCase());
      if (exact) return exact;
      const base = tag.split("-")[0].toLowerCase();
      const near = Object.keys(allTexts).find((l) => l.split("-")[0].toLowerCase() === base);
      if (near) return near;
    }
    return "en";
  }
  const language = chooseLanguage();
  const texts = allTexts[language] || {};
  const tr = (context, source) => {
    const text = texts[`${context}|${source}`];
    return typeof text === "string" ? text : source;
  };
  // Qt's %1, %2 ... filled in.
  const arg = (text, ...values) => text.replace(/%(\d)/g, (m, n) => (n - 1 < values.length ? String(values[n - 1]) : m));
  const numberFormat = new Intl.NumberFormat(language);
  // The form of a plural text for count, in the order Qt lists the language's forms.
  function plural(context, source, count) {
    const forms = texts[`${context}|${source}`];
    if (!Array.isArray(forms)) return source;
    const category = new Intl.PluralRules(language).select(count);
    const last = forms.length - 1;
    const index = { one: 0, two: 1, few: 1, many: 2, other: last }[category] ?? last;
    return forms[Math.min(index, last)];
  }

  const $ = (id) => document.getElementById(id);
  const page = $("window");
  const resetButton = $("resetBox"), goButton = $("goBox"), solveButton = $("solveBox"), tryButton = $("tryBox");
  const queenCountBox = $("queenCountBox"), boardSideBox = $("boardSide"), paceBox = $("pace");
  const canvas = $("canvas"), grid = $("board"), statusLine = $("status"), progressLine = $("progress");
  const notice = $("notice");
  const hintMark = $("hintMark"), clipboardArea = $("clipboardArea"), clipboardText = $("clipboardText");
  const tools = { undo: $("undoTool"), redo: $("redoTool"), hint: $("hintTool"), copy: $("copyTool"), paste: $("pasteTool") };

  const stepKeyName = /Mac|iPhone|iPad/.test(navigator.platform) ? "⌘." : "Ctrl+.";
  function showTexts() {
    document.documentElement.lang = language;
    document.title = tr("MainWindow", "queens puzzle");
    $("question").textContent = tr("MainWindow", MessageTexts[1]);
    resetButton.textContent = tr("MainWindow", "reset");
    goButton.textContent = tr("MainWindow", "GO");
    solveButton.textContent = tr("MainWindow", "solve");
    tryButton.textContent = tr("MainWindow", "try");
    $("title").textContent = tr("MainWindow", "Queens");
    $("boardSideLabel").textContent = tr("MainWindow", "Board");
    $("paceLabel").textContent = tr("MainWindow", "Pace");
    const paceNames = ["step", "normal", "fast"];
    for (const option of paceBox.options) option.textContent = tr("PaceBox", paceNames[Number(option.value)]);
    paceBox.title = arg(tr("MainWindow", "%1 runs one step"), stepKeyName);
    grid.setAttribute("aria-label", tr("BoardView", "board"));
    for (const [name, button] of Object.entries(tools)) button.textContent = tr("PageTools", name);
  }

  // The game with the cut's helper threads where the page may share memory
  // with workers (cross-origin isolated); elsewhere on the page's thread.
  // The threads' module and worker come from this file, as blobs.
  function startGame() {
    if (!self.crossOriginIsolated) return QueensModule();
    const blob = (id) => new Blob([document.getElementById(id).textContent], { type: "text/javascript" });
    const module = blob("threadsModule");
    const worker = URL.createObjectURL(blob("threadsWorker"));
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = URL.createObjectURL(module);
      script.onerror = reject;
      script.onload = () => QueensThreadsModule({
        mainScriptUrlOrBlob: module,
        locateFile: (path) => (path.endsWith(".worker.js") ? worker : path),
      }).then(resolve, reject);
      document.head.appendChild(script);
    });
  }

  startGame().then((wasm) => {
    const q = (name, ...args) => wasm[`_queens_${name}`](...args);

    let side = 0;
    let shown = new Uint8Array(0);  // the squares' bytes as drawn
    let cells = [];
    let cursor = 0;                 // the board's square that takes the focus
    let squarePixels = 0;           // device pixels
    let saidShown = -1;
    let searchingShown = false;
    let frameRequested = false;
    let lastStepAt = 0;
    let longestSlice = 0;  // ms, in the last frame
    let stepsShown = 0;
    let searchMs = 0, searchStartedAt = 0, progressTimer = 0;
    // The covering the player's last press made beat their best on this board.
    let newBest = false;
    // The queen's outline for a queen `pixels` device pixels each way, and the
    // units it is drawn in: the window's plain silhouette in device pixels
    // below its least size for the detailed one, else the outline on its
    // 50-unit grid made for the largest size up to `pixels`.
    const queenPaths = new Map();
    const detailedSizes = Object.keys(look.queenPaths).map(Number).sort((a, b) => a - b);
    const queenPath = (pixels) => {
      const plain = pixels < look.detailedQueenLeast;
      const key = plain ? -Math.max(1, pixels) : detailedSizes.filter((s) => s <= pixels).pop();
      if (!queenPaths.has(key)) {
        const data = plain ? look.plainQueenPaths[String(-key)] : look.queenPaths[String(key)];
        queenPaths.set(key, { path: new Path2D(data), plain });
      }
      return queenPaths.get(key);
    };

    // A line as a reader hears it: no dots read out, the middle dot a pause.
    const spoken = (text) => text.replaceAll(" · ", ", ").replaceAll("...", "").replaceAll("…", "").trim();

    const squareName = (index) => {
      const column = index % side, row = Math.floor(index / side);
      return String.fromCharCode(97 + column) + String(side - row);
    };
    // Text in and out of the module, as UTF-8.
    const utf8 = new TextDecoder();
    const textAt = (pointer) => {
      let end = pointer;
      while (wasm.HEAPU8[end] !== 0) ++end;
      // A copy: the module with threads has shared memory, which a decoder does not read.
      return utf8.decode(wasm.HEAPU8.slice(pointer, end));
    };
    const squareDescription = (bits) =>
      tr("BoardAccessible", bits & Bits.Queen ? "queen" : bits ? "covered" : "not covered");

    // Words for a screen reader alone, in a live region of their own.
    function say(words) {
      if (notice.textContent !== words) {
        notice.textContent = words;
        return;
      }
      // Said again, a reader hears it again: the region is emptied first.
      notice.textContent = "";
      requestAnimationFrame(() => { notice.textContent = words; });
    }

    // The board's squares: the canvas draws, the grid's cells are what
    // readers, keys, taps and clicks meet.
    function buildBoard() {
      side = q("side");
      grid.textContent = "";
      cells = [];
      for (let row = 0; row < side; ++row) {
        const line = document.createElement("div");
        line.setAttribute("role", "row");
        for (let column = 0; column < side; ++column) {
          const cell = document.createElement("div");
          cell.setAttribute("role", "gridcell");
          cell.tabIndex = -1;
          cell.dataset.square = String(row * side + column);
          line.appendChild(cell);
          cells.push(cell);
        }
        grid.appendChild(line);
      }
      cursor = Math.min(cursor, side * side - 1);
      if (cursor < 0 || cursor >= cells.length) cursor = 0;
      cells[cursor].tabIndex = 0;
      shown = new Uint8Array(side * side).fill(255);
      sizeBoard();
    }

    function sizeBoard() {
      const ratio = window.devicePixelRatio || 1;
      const wide = window.matchMedia("(min-width: 540px)").matches;
      const room = wide ? 480 : Math.min(480, document.documentElement.clientWidth - 16 - 2 * look.boardFrameWidth);
      squarePixels = Math.max(1, Math.floor((room * ratio) / side));
      const boardPixels = squarePixels * side;
      canvas.width = canvas.height = boardPixels;
      canvas.style.width = canvas.style.height = `${boardPixels / ratio}px`;
      grid.style.gridTemplateColumns = `repeat(${side}, ${squarePixels / ratio}px)`;
      grid.style.gridAutoRows = `${squarePixels / ratio}px`;
      shown.fill(255);
      draw();
      showHintMark();
    }

    function drawSquare(g, index, bits) {
      const size = squarePixels;
      const column = index % side, row = Math.floor(index / side);
      const x = column * size, y = row * size;
      g.fillStyle = look.squareColors[(column ^ row) & 1];
      g.fillRect(x, y, size, size);
      if (bits & Bits.Queen) {
        const queen = Math.floor((size * 5) / 6);
        g.save();
        g.translate(x + (size - queen) / 2, y + (size - queen) / 2);
        const outline = queenPath(queen);
        const unit = outline.plain ? 1 : queen / 50;
        g.scale(unit, unit);
        g.fillStyle = "#000000";
        g.fill(outline.path);
        g.restore();
      }
      const line = Math.max(1, Math.round(window.devicePixelRatio || 1));
      g.fillStyle = g.strokeStyle = look.coverLine;
      if (bits & Bits.Row) g.fillRect(x, y + Math.floor(size / 2), size, line);
      if (bits & Bits.Column) g.fillRect(x + Math.floor(size / 2), y, line, size);
      if (bits & (Bits.Rising | Bits.Falling)) {
        g.save();
        g.beginPath();
        g.rect(x, y, size, size);
        g.clip();
        g.lineWidth = line;
        g.beginPath();
        if (bits & Bits.Rising) { g.moveTo(x, y + size); g.lineTo(x + size, y); }
        if (bits & Bits.Falling) { g.moveTo(x, y); g.lineTo(x + size, y + size); }
        g.stroke();
        g.restore();
      }
    }

    // Draws the squares that changed since the last drawing, and names them anew.
    function draw() {
      const now = wasm.HEAPU8.subarray(q("squares"), q("squares") + side * side);
      const g = canvas.getContext("2d");
      for (let i = 0; i < now.length; ++i) {
        if (now[i] === shown[i]) continue;
        drawSquare(g, i, now[i]);
        cells[i].setAttribute("aria-label", `${squareName(i)} ${squareDescription(now[i])}`);
        shown[i] = now[i];
      }
    }

    function showControls() {
      const solve = q("mode") === 1;
      goButton.disabled = !solve;
      solveButton.setAttribute("aria-pressed", String(solve));
      tryButton.setAttribute("aria-pressed", String(!solve));
      // Both captions alike until a mode is first chosen.
      const chosen = q("mode_chosen") === 1;
      solveButton.classList.toggle("unchosen", chosen && !solve);
      tryButton.classList.toggle("unchosen", chosen && solve);
      if (Number(queenCountBox.max) !== side) queenCountBox.max = String(side);
      if (Number(queenCountBox.value) !== q("queen_count")) queenCountBox.value = String(q("queen_count"));
      // A pasted position, undo and redo change the side too; a side being typed is left alone.
      if (document.activeElement !== boardSideBox && Number(boardSideBox.value) !== side) boardSideBox.value = String(side);
      // The box shows the side as the window's "8 × 8": the number to edit, then the rest.
      const sideText = tr("BoardSideSpinBox", "%1 × %1");
      const first = sideText.indexOf("%1");
      $("boardSideRest").textContent = arg(sideText.slice(first + 2), side).trim();
    }

    function showMessage() {
      const said = q("messages_said");
      if (said === saidShown) return;
      saidShown = said;
      const text = messageText(q("message"));
      if (statusLine.textContent === text && text !== "") {
        // Said again, a reader hears it again: the line is emptied first.
        statusLine.textContent = "";
        requestAnimationFrame(() => showLine(text));
      } else {
        showLine(text);
      }
      if (q("message") === Message.Solved) say(arg(tr("ReaderWords", "puzzle solved: queens on %1. Press GO for more solutions."), queenNames()));
      // A reader hears how well a covering by hand did with it, as the window says it.
      if (q("message") === Message.AllCovered && answerLine()) say(spoken(`${text}. ${answerLine()}`));
    }

    // The message's text, with what the game names in it (the hint's square,
    // why a text is no position), as the window says it.
    function messageText(message) {
      switch (message) {
        case Message.HintPutDown: return arg(tr("MainWindow", "hint: a queen on %1"), squareName(q("hint_square")));
        case Message.HintTakeUp:
          return arg(tr("MainWindow", "no covering with %1 queens keeps these; take up %2"), q("hint_fewest"), squareName(q("hint_square")));
        case Message.PositionRefused: {
          const kind = q("position_error_kind");
          return arg(tr("PositionWords", PositionErrors[kind] ?? ""), textAt(q("position_error_word", 0)),
            kind === 3 ? q("position_error_side") : textAt(q("position_error_word", 1)));
        }
        default: return tr("MainWindow", MessageTexts[message] ?? "");
      }
    }

    // The line as shown; a reader hears it without its trailing dots, which
    // speech reads out as "dot dot dot", as the window's status line does.
    function showLine(text) {
      const heard = spoken(text);
      if (heard === text || !text.startsWith(heard)) {
        statusLine.textContent = text;
        return;
      }
      const dots = document.createElement("span");
      dots.setAttribute("aria-hidden", "true");
      dots.textContent = text.slice(heard.length);
      statusLine.replaceChildren(heard, dots);
    }

    function queenNames() {
      const names = [];
      for (let i = 0; i < q("placed_count"); ++i) names.push(squareName(q("placed", i)));
      return names.join(", ");
    }

    const clock = (seconds) => {
      const whole = Math.floor(seconds);
      const h = Math.floor(whole / 3600), m = Math.floor(whole / 60) % 60, s = whole % 60;
      const two = (n) => String(n).padStart(2, "0");
      return h > 0 ? `${h}:${two(m)}:${two(s)}` : `${m}:${two(s)}`;
    };
    // A share as a percentage rounded for people, as the window's: whole from
    // 10 %, one decimal from 1 %, two from 0.01 %, "< 0.01" below; never 100
    // before the end.
    const percent = (share) => {
      const p = 100 * share;
      const rounded = (decimals) => Math.floor(p * 10 ** decimals + 0.5) / 10 ** decimals;
      const format = (value, decimals) =>
        new Intl.NumberFormat(language, { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
      if (rounded(0) >= 10) return format(p < 100 ? Math.min(rounded(0), 99) : 100, 0);
      if (rounded(1) >= 1) return format(rounded(1), 1);
      if (rounded(2) >= 0.01) return format(rounded(2), 2);
      return `< ${format(0.01, 2)}`;
    };

    // How many queens, and how many squares still open; on a covered board
    // how it compares with the fewest, and the player's best on the board.
    const counted = (one, many, count) =>
      (count === 1 ? tr("MainWindow", one) : plural("MainWindow", many, count).replaceAll("%n", String(count)));
    function answerLine() {
      const queens = q("placed_count");
      if (q("mode") !== 0 || q("is_searching") === 1 || queens === 0) return "";
      const open = shown.filter((bits) => bits === 0).length;
      if (open > 0) return `${counted("1 queen", "%n queens", queens)} · ${counted("1 square not covered", "%n squares not covered", open)}`;
      const fewest = q("fewest_covering");
      // More queens than the fewest are two at least.
      let line = queens > fewest
        ? arg(plural("MainWindow", "with %n queens; the fewest that cover %1 × %1 is %2", queens).replaceAll("%n", String(queens)), side, fewest)
        : counted("with 1 queen: the fewest there is", "with %n queens: the fewest there is", queens);
      const best = bestOn(side);
      if (newBest) line += ` · ${tr("MainWindow", "a new best")}`;
      else if (best > 0) line += ` · ${arg(counted("your best on %1 × %1: 1 queen", "your best on %1 × %1: %n queens", best), side)}`;
      return line;
    }
    // The player's best per board, kept in the browser (none where it keeps nothing).
    const bestKey = (boardSide) => `queens.best.${boardSide}`;
    function bestOn(boardSide) {
      try {
        const best = Number(localStorage.getItem(bestKey(boardSide)));
        return Number.isInteger(best) && best > 0 && best <= boardSide ? best : 0;
      } catch {
        return 0;
      }
    }
    function storeBest(boardSide, queens) {
      try {
        localStorage.setItem(bestKey(boardSide), String(queens));
      } catch {
        // A browser that keeps nothing: the best lasts as long as the page.
      }
    }
    // After a press: a covering by hand with fewer queens than ever on the board is the new best.
    function noteHandMove(move) {
      newBest = false;
      if (move !== 1 || q("mode") !== 0 || q("message") !== Message.AllCovered) return;
      const best = bestOn(side), queens = q("placed_count");
      newBest = best === 0 || queens < best;
      if (newBest) storeBest(side, queens);
    }

    // The progress line, as the window draws it under the status line; in
    // try mode, with queens down by hand, the answer line in its place.
    function showProgress() {
      const answer = answerLine();
      if (answer) {
        progressLine.textContent = answer;
        return;
      }
      const steps = q("steps_taken");
      const seconds = (searchMs + (searchingShown ? performance.now() - searchStartedAt : 0)) / 1000;
      if (steps === 0 && !searchingShown) {
        progressLine.textContent = "";
        return;
      }
      let line = "";
      const fewest = q("fewest_above_chosen");
      if (fewest > 0) line = `${arg(tr("SearchProgressLine", "no covering of %1 × %1 uses fewer than %2 queens"), side, fewest)} · `;
      const done = steps === 1 ? arg(tr("SearchProgressLine", "1 step in %1"), clock(seconds))
        : arg(plural("SearchProgressLine", "%1 steps in %2", steps), numberFormat.format(steps), clock(seconds));
      const paused = q("is_searching") === 1 && steps > 0;
      if (line || !paused) {
        progressLine.textContent = line + done;
        return;
      }
      // Probes from where the search stands, as many as the window's budget allows.
      const budgetStart = performance.now();
      q("begin_estimate");
      while (q("probe", 1) < MostProbes && performance.now() - budgetStart < ProbeBudgetMs);
      q("forecast_add", steps, seconds, q("steps_left"));
      if (seconds < 0.2) {
        progressLine.textContent = done;
        return;
      }
      // Below what two decimals show, no "about": the share is only bounded.
      const shown = percent(q("forecast_share_done"));
      const share = shown.startsWith("<") ? `${shown} %` : arg(tr("SearchProgressLine", "about %1 %"), shown);
      const left = q("forecast_seconds_left");
      if (left < 0) progressLine.textContent = arg(tr("SearchProgressLine", "%1 · the whole search: %2 done · estimating"), done, share);
      else if (left > 86400) progressLine.textContent = arg(tr("SearchProgressLine", "%1 · the whole search: %2 done · more than a day left"), done, share);
      else progressLine.textContent = arg(tr("SearchProgressLine", "%1 · the whole search: %2 done · about %3 left"), done, share, clock(left));
    }

    // After every action: the board, the controls, the line, the search's frames.
    function update() {
      if (q("side") !== side) buildBoard();
      // A fresh search (or an emptied board) starts the progress line's clock again.
      const steps = q("steps_taken");
      if (steps < stepsShown) boardCleared();
      stepsShown = steps;
      const searching = q("is_searching") === 1;
      if (searching !== searchingShown) {
        if (searching) {
          searchStartedAt = performance.now();
          progressTimer = setInterval(showProgress, 250);
        } else {
          searchMs += performance.now() - searchStartedAt;
          clearInterval(progressTimer);
        }
        searchingShown = searching;
        showProgress();
      }
      draw();
      dropStaleHint();
      showHintMark();
      showControls();
      if (!searching) showProgress();
      showMessage();
      if (searching) requestFrame();
      page.dataset.searching = searching ? "yes" : "no";
    }

    // The hint's ring on its square, until the board changes.
    function showHintMark() {
      const square = q("hint_square");
      hintMark.hidden = square < 0;
      if (square < 0) return;
      const size = squarePixels / (window.devicePixelRatio || 1);
      const width = Math.max(2, size / 12), inset = size / 10;
      hintMark.classList.toggle("takeUp", q("hint_takes_up") === 1);
      Object.assign(hintMark.style, {
        left: `${(square % side) * size + inset}px`, top: `${Math.floor(square / side) * size + inset}px`,
        width: `${size - 2 * inset}px`, height: `${size - 2 * inset}px`, borderWidth: `${width}px`,
      });
    }

    function boardCleared() {
      searchMs = 0;
      q("forecast_clear");
      if (searchingShown) searchStartedAt = performance.now();
      showProgress();
    }

    function requestFrame() {
      if (frameRequested) return;
      frameRequested = true;
      requestAnimationFrame(frame);
    }

    // A slice at the normal pace, as the window plays it: the plain search's
    // whole; the cut's ends after the step during which normalSliceMs passed.
    function normalSlice() {
      if (q("uses_cut") !== 1) {
        q("run_steps", q("slice_steps"));
        return;
      }
      const start = performance.now();
      let steps = 0;
      do q("run_steps", 1);
      while (q("is_searching") === 1 && ++steps < q("slice_steps") && performance.now() - start < pacing.normalSliceMs);
    }

    // One frame of the search: at the step pace a step now and then, else
    // slices until half a frame is used; then the board as it stands.
    function frame(now) {
      frameRequested = false;
      if (q("is_searching") !== 1) return;
      const pace = q("pace");
      if (pace === Pace.Step) {
        if (now - lastStepAt >= pacing.stepIntervalMs) {
          lastStepAt = now;
          q("run_steps", 1);
        }
      } else {
        // No slice is begun that would end past the budget, by the longest
        // slice of this frame (a large board's steps differ a lot), the last
        // frame's for the first.
        const start = performance.now();
        let used = 0, slice = 0;
        do {
          if (pace === Pace.Fast) q("run_steps", pacing.fastSliceSteps);
          else normalSlice();
          const since = performance.now() - start;
          slice = Math.max(slice, since - used);
          used = since;
        } while (q("is_searching") === 1 && used + Math.max(slice, longestSlice) < FrameBudgetMs);
        longestSlice = slice;
      }
      update();
    }

    function act(action) {
      action();
      update();
    }

    resetButton.addEventListener("click", () => act(() => {
      const interrupted = q("is_searching") === 1;
      q("reset");
      boardCleared();
      if (!interrupted) say(tr("MainWindow", "board cleared"));
    }));
    goButton.addEventListener("click", () => act(() => {
      if (q("is_searching") === 1) {
        say(tr("MainWindow", "the search is running"));
        return;
      }
      q("go");
      lastStepAt = 0;
    }));
    solveButton.addEventListener("click", () => act(() => q("choose_mode", 1)));
    tryButton.addEventListener("click", () => act(() => q("choose_mode", 0)));
    queenCountBox.addEventListener("input", () => {
      const count = Number(queenCountBox.value);
      if (Number.isFinite(count) && queenCountBox.value !== "") act(() => q("set_queen_count", count));
    });
    queenCountBox.addEventListener("change", () => update());
    // The side is taken when it is committed (a step of the box, Return, or
    // leaving it), not at each digit typed: "12" is not a 1 x 1 board first.
    boardSideBox.addEventListener("change", () => {
      const wanted = Number(boardSideBox.value);
      if (Number.isFinite(wanted) && boardSideBox.value !== "") act(() => q("set_board_side", wanted));
      boardSideBox.value = String(q("side"));
      update();
    });
    paceBox.addEventListener("change", () => act(() => q("set_pace", Number(paceBox.value))));

    function pressSquare(index) {
      act(() => {
        const move = q("press", index);
        noteHandMove(move);
        if (move < 0) say(tr("MainWindow", "in solve mode GO places the queens"));
      });
    }
    function moveCursor(index, focus = true) {
      cells[cursor].tabIndex = -1;
      cursor = index;
      cells[cursor].tabIndex = 0;
      if (focus) cells[cursor].focus();
    }
    grid.addEventListener("click", (event) => {
      const cell = event.target.closest("[role=gridcell]");
      if (!cell) return;
      const index = Number(cell.dataset.square);
      moveCursor(index, false);
      pressSquare(index);
    });
    grid.addEventListener("keydown", (event) => {
      const column = cursor % side, row = Math.floor(cursor / side), last = side - 1;
      const at = (c, r) => r * side + c;
      let target = null;
      const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
      if (plain) {
        switch (event.key) {
          case "ArrowLeft": target = at(Math.max(column - 1, 0), row); break;
          case "ArrowRight": target = at(Math.min(column + 1, last), row); break;
          case "ArrowUp": target = at(column, Math.max(row - 1, 0)); break;
          case "ArrowDown": target = at(column, Math.min(row + 1, last)); break;
          case "Home": target = at(0, row); break;
          case "End": target = at(last, row); break;
          case "PageUp": target = at(column, 0); break;
          case "PageDown": target = at(column, last); break;
          case " ":
          case "Enter":
            event.preventDefault();
            // A key held down plays the square once.
            if (!event.repeat) pressSquare(cursor);
            return;
          default: break;
        }
      } else if (event.ctrlKey && !event.altKey && !event.shiftKey) {
        if (event.key === "Home") target = at(0, 0);
        if (event.key === "End") target = at(last, last);
      }
      if (target === null) return;
      event.preventDefault();
      if (target === cursor) say(tr("BoardView", "edge of the board"));
      moveCursor(target);
    });
    // What a sighted player sees at a glance, for a screen reader: where the queens stand.
    function queensForReaders() {
      if (q("message") === Message.Solved) return arg(tr("ReaderWords", "puzzle solved: queens on %1. Press GO for more solutions."), queenNames());
      let words = q("placed_count") === 0 ? tr("MainWindow", "no queens on the board")
        : arg(tr("MainWindow", "queens on %1"), queenNames());
      if (q("mode") === 0) words += `. ${arg(tr("ReaderWords", "squares not covered: %1"), shown.filter((bits) => bits === 0).length)}`;
      return words;
    }
    // ... and how far the search has got, or else the status line.
    function progressForReaders() {
      if (progressLine.textContent) return spoken(progressLine.textContent);
      return spoken(statusLine.textContent) || tr("MainWindow", "no search running");
    }

    // The player's tools, as the window's keys give them; each goes through the game.
    const queensWords = () => (q("placed_count") === 0 ? tr("MainWindow", "no queens on the board")
      : arg(tr("MainWindow", "queens on %1"), queenNames()));
    // Undo or redo: what the board shows now, or why nothing changed.
    function undoOrRedo(tool, done) {
      newBest = false;
      const outcome = q(tool);
      update();  // with nothing to do, the status line says so
      if (outcome === Outcome.Refused) {
        say(tr("MainWindow", "the search is running"));
      } else if (outcome === Outcome.Done) {
        hideClipboardField();
        say(arg(tr("MainWindow", done), queensWords()));
      }
    }
    const undoBoard = () => undoOrRedo("undo", "undone: %1");
    const redoBoard = () => undoOrRedo("redo", "redone: %1");

    // The hint is sought by a worker with a game of its own, from the
    // module this page runs (its text, then the worker's, as one blob): the
    // page goes on answering meanwhile. Its answer is for the board as it
    // stood when asked; a change meanwhile drops the question (and stops
    // the worker, whose answer could only come late).
    let hintWorker = null;
    let hintAsked = 0;      // the questions asked, the last one numbered so
    let hintSought = false; // the last is not answered yet
    let workersFail = false; // a browser that runs no worker from a blob
    function startHintWorker() {
      if (hintWorker || workersFail) return hintWorker;
      const source = [$("module").textContent, "\n", $("hintWorker").textContent];
      const url = URL.createObjectURL(new Blob(source, { type: "text/javascript" }));
      try {
        hintWorker = new Worker(url);
      } catch {
        workersFail = true;
      }
      URL.revokeObjectURL(url);
      if (!hintWorker) return null;
      hintWorker.onmessage = (event) => (event.data.failed ? hintWorkerFailed() : hintAnswered(event.data));
      hintWorker.onerror = (event) => {
        event.preventDefault();
        hintWorkerFailed();
      };
      return hintWorker;
    }
    // Where the worker cannot run, the hint is sought here, as the window seeks it.
    function hintWorkerFailed() {
      stopHintWorker();
      workersFail = true;
      if (!hintSought) return;
      hintSought = false;
      noteHint("here");
      saidShown = -1;
      if (q("hint_question_holds") === 1) act(() => q("hint", look.hintMs));
      else update();
    }
    function stopHintWorker() {
      if (hintWorker) hintWorker.terminate();
      hintWorker = null;
    }
    function showHint() {
      if (q("mode") !== 0) {
        say(tr("MainWindow", "hints are given in try mode"));
        return;
      }
      if (hintSought && q("hint_question_holds") === 1) return;  // sought for this board already
      const question = textAt(q("hint_question"));
      const worker = startHintWorker();
      if (!worker) {
        noteHint("here");
        act(() => q("hint", look.hintMs));
        return;
      }
      hintSought = true;
      hintAsked += 1;
      worker.postMessage({ asked: hintAsked, question, mostMs: look.hintMs });
      noteHint("seeking");
      showLine(`${tr("PageTools", "hint")} …`);
    }
    // What became of each question, for the tests: shown, dropped, or
    // late (an answer to a question dropped before).
    function noteHint(what) {
      page.dataset.hint = what;
      page.dataset.hintLog = `${page.dataset.hintLog ?? ""} ${what}`.trim();
    }
    function hintAnswered({ asked, kind, square }) {
      if (!hintSought || asked !== hintAsked) {
        noteHint("late");
        return;
      }
      hintSought = false;
      const shown = kind >= 0 && q("show_hint", kind, square) === 1;
      noteHint(shown ? "shown" : "dropped");
      if (!shown) saidShown = -1;  // the line says the game's message again
      update();
    }
    function dropStaleHint() {
      if (!hintSought || q("hint_question_holds") === 1) return;
      hintSought = false;
      stopHintWorker();
      noteHint("dropped");
      saidShown = -1;
    }

    function stepBack() {
      const outcome = q("step_back");
      // The steps taken go down: the search goes back, not afresh.
      stepsShown = q("steps_taken");
      update();
      if (outcome === Outcome.Refused) {
        say(tr("MainWindow", "the search is running"));
        return;
      }
      if (outcome === Outcome.NothingToDo) {
        if (q("mode") === 0) say(tr("MainWindow", "in try mode undo takes a queen back"));
        return;
      }
      showProgress();
      if (q("message") !== Message.Solved) say(arg(tr("MainWindow", "step %1 back: %2"), q("steps_taken"), queensWords()));
    }

    const positionText = () => textAt(q("position_text"));
    // Opens the position text names, as the window's paste does.
    function openPosition(text) {
      const bytes = new TextEncoder().encode(text);
      wasm.HEAPU8.set(bytes, q("text_room", bytes.length));
      newBest = false;
      let opened = false;
      act(() => { opened = q("open_position", bytes.length) === 1; });
      if (opened) say(arg(tr("MainWindow", "position opened: %1"), queensWords()));
      return opened;
    }
    function pasteRefused() {
      if (q("mode") === 0) return false;
      say(tr("MainWindow", "positions are pasted in try mode"));
      return true;
    }

    // Where the page may not use the clipboard (the browser or the player
    // refused it): a field that holds the position, selected for the
    // player to copy, or that takes one pasted by hand.
    let clipboardUse = "";
    function showClipboardField(use, text) {
      clipboardUse = use;
      $("clipboardLabel").textContent = tr("PageTools", use);
      clipboardText.readOnly = use === "copy";
      clipboardText.value = text;
      clipboardArea.hidden = false;
      clipboardText.focus();
      clipboardText.select();
    }
    function hideClipboardField() {
      if (clipboardArea.hidden) return;
      const focused = document.activeElement === clipboardText;
      clipboardArea.hidden = true;
      clipboardUse = "";
      if (focused) cells[cursor].focus();
    }
    clipboardText.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        hideClipboardField();
      } else if (event.key === "Enter" && clipboardUse === "paste") {
        event.preventDefault();
        if (!pasteRefused() && openPosition(clipboardText.value)) hideClipboardField();
      }
    });
    clipboardText.addEventListener("paste", (event) => {
      if (clipboardUse !== "paste") return;
      event.preventDefault();
      event.stopPropagation();
      const text = event.clipboardData.getData("text/plain");
      clipboardText.value = text;
      if (!pasteRefused() && openPosition(text)) hideClipboardField();
    });

    // The buttons ask the browser for the clipboard.
    function copyToClipboard() {
      const text = positionText();
      if (!navigator.clipboard || !navigator.clipboard.writeText) {
        showClipboardField("copy", text);
        return;
      }
      navigator.clipboard.writeText(text).then(() => {
        hideClipboardField();
        say(arg(tr("MainWindow", "copied: %1"), text));
      }, () => showClipboardField("copy", text));
    }
    function pasteFromClipboard() {
      if (pasteRefused()) return;
      if (!navigator.clipboard || !navigator.clipboard.readText) {
        showClipboardField("paste", "");
        return;
      }
      navigator.clipboard.readText().then((text) => {
        if (pasteRefused()) return;
        if (openPosition(text)) hideClipboardField();
      }, () => showClipboardField("paste", ""));
    }
    tools.undo.addEventListener("click", undoBoard);
    tools.redo.addEventListener("click", redoBoard);
    tools.hint.addEventListener("click", showHint);
    tools.copy.addEventListener("click", copyToClipboard);
    tools.paste.addEventListener("click", pasteFromClipboard);

    // Ctrl+C and Ctrl+V are the browser's own copy and paste, which need no
    // permission; they copy text that is selected, and work in the boxes, as ever.
    const takesText = (target) => target instanceof Element && target.closest("input, textarea") !== null;
    const textSelected = () => String(window.getSelection() || "") !== "";
    document.addEventListener("copy", (event) => {
      if (takesText(event.target) || textSelected()) return;
      event.preventDefault();
      const text = positionText();
      event.clipboardData.setData("text/plain", text);
      say(arg(tr("MainWindow", "copied: %1"), text));
    });
    document.addEventListener("paste", (event) => {
      if (takesText(event.target)) return;
      event.preventDefault();
      if (!pasteRefused()) openPosition(event.clipboardData.getData("text/plain"));
    });

    // The next square no queen covers, in reading order, from the cursor on
    // (from the top again after the last); the focus onto the board, so
    // that a reader hears it.
    function goToNextOpenSquare() {
      draw();
      const open = [];
      for (let i = 0; i < shown.length; ++i) if (shown[i] === 0) open.push(i);
      if (open.length === 0) {
        say(tr("ReaderWords", "every square is covered"));
        return;
      }
      const next = open.find((i) => i > cursor) ?? open[0];
      if (next === cursor && document.activeElement === cells[cursor]) {
        say(arg(tr("ReaderWords", "%1, the only square not covered"), squareName(next)));
        return;
      }
      moveCursor(next);
    }

    document.addEventListener("keydown", (event) => {
      const command = (event.ctrlKey || event.metaKey) && !event.altKey;
      if (command && event.key === ".") {
        event.preventDefault();
        const wasSearching = q("is_searching") === 1;
        // Where the game plays no step, the window says why.
        if (q("mode") !== 1) {
          say(tr("ReaderWords", "steps are played in solve mode"));
          return;
        }
        if (wasSearching && q("pace") !== Pace.Step) {
          say(tr("ReaderWords", "the search is running"));
          return;
        }
        act(() => q("run_one_step"));
        if (!wasSearching) showProgress();  // no frame follows a step that no search runs
        return;
      }
      if (command && event.key === ",") {
        event.preventDefault();
        stepBack();
        return;
      }
      // Undo and redo, where no box takes them for its own text.
      const key = event.key.toLowerCase();
      if (command && !takesText(event.target) && (key === "z" || key === "y")) {
        event.preventDefault();
        if (key === "z" && !event.shiftKey) undoBoard();
        else if (key === "y" || event.shiftKey) redoBoard();
        return;
      }
      // Q, P, H and N as in the window, where no box takes the letter as text.
      const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
      if (!plain || event.target.closest("input, select")) return;
      if (key === "q") {
        draw();
        say(queensForReaders());
      } else if (key === "p") {
        showProgress();
        say(progressForReaders());
      } else if (key === "h") {
        showHint();
      } else if (key === "n") {
        event.preventDefault();
        goToNextOpenSquare();
      }
    });
    // On a desktop the pace list stands right after its caption, as in the
    // window; on a phone it flows with the other controls.
    function placePace() {
      const wide = window.matchMedia("(min-width: 540px)").matches;
      const label = $("paceLabel");
      paceBox.style.left = wide ? `${label.offsetLeft + label.offsetWidth + 1 + look.paceBox[0]}px` : "";
      paceBox.style.top = wide ? `${look.boxes.boardSide[1]}px` : "";
      paceBox.style.width = wide ? `${look.paceBox[1]}px` : "";
      paceBox.style.height = wide ? `${look.paceBox[2]}px` : "";
    }
    window.addEventListener("resize", () => {
      placePace();
      if (side) sizeBoard();
    });

    showTexts();
    q("set_queen_count", Number(queenCountBox.value));
    q("set_hint_tries", -1);  // as the window: the time alone bounds a hint
    paceBox.value = String(q("pace"));
    boardSideBox.value = String(q("side"));
    buildBoard();
    update();
    placePace();
    // For the benchmark, which times the search here against the native one.
    window.queensBenchSteps = (boardSide, queens, steps, helpers = 0) => q("bench_steps", boardSide, queens, steps, helpers);
    page.dataset.helpers = String(q("helpers"));
    resetButton.focus();
    page.dataset.ready = "yes";
    performance.mark("queens-ready");
  });
})();
