// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's cycle, as the window's: choose an exercise, ask a question, type the
// values, grade them ("Réponse"), reveal the expected ones ("Résultat"), read the explanation;
// the score of the exercise, and the learner's progress kept in the browser's storage on the
// device. Every judgement of an answer is Rivulon2Grading's.
"use strict";

const Rivulon2Practice = (() => {
  const G = Rivulon2Grading;
  const data = JSON.parse(document.getElementById("practice-data").textContent);
  const T = data.texts;
  const $ = (id) => document.getElementById(id);
  // The rows name their captions and units in the table of labels, each written once.
  for (const q of data.questions)
    for (const row of q.rows) {
      [row.caption, row.captionHtml] = data.labels[row.caption];
      [row.unit, row.unitHtml] = data.labels[row.unit];
    }

  // ---- Progress on the device -----------------------------------------------------------------

  // The progress of this page's questions, by code: how the first grading went, whether a later
  // one was right, the names of the mistakes met. Kept in the browser's storage under the page's
  // own name; where the browser keeps nothing, kept for the visit only.
  const progress = (() => {
    const key = "rivulon2-practice:" + data.id;
    let storage = null;
    try {
      storage = window.localStorage;
      const probe = key + ":probe";
      storage.setItem(probe, "1");
      storage.removeItem(probe);
    } catch (e) {
      storage = null;
    }
    let record = { format: 1, questions: {} };
    if (storage) {
      try {
        const kept = JSON.parse(storage.getItem(key) || "null");
        if (kept && kept.format === 1 && kept.questions && typeof kept.questions === "object") record = kept;
      } catch (e) {
        // A damaged record is started again.
      }
    }
    function save() {
      if (!storage) return;
      try {
        storage.setItem(key, JSON.stringify(record));
      } catch (e) {
        // Full or refused: the visit keeps it.
      }
    }
    return {
      available: storage !== null,
      // A grading of question `q`: the first one it ever had tells whether it was right first
      // time; a later one, right, that it was found at a later try.
      graded(q, right, names) {
        const code = q.code;
        let entry = record.questions[code];
        if (!entry) entry = record.questions[code] = { exercise: q.exercise, first: right, later: false, mistakes: {} };
        else if (right && !entry.first) entry.later = true;
        for (const name of names) entry.mistakes[name] = (entry.mistakes[name] || 0) + 1;
        save();
      },
      done(code) {
        return Object.prototype.hasOwnProperty.call(record.questions, code);
      },
      entries() {
        return record.questions;
      },
      forget() {
        record = { format: 1, questions: {} };
        if (storage)
          try {
            storage.removeItem(key);
          } catch (e) {
            // Nothing kept to forget.
          }
      },
    };
  })();

  // ---- The page's state -------------------------------------------------------------------------

  const state = {
    exercise: null, // the entry of data.exercises being worked
    next: 0, // the place in its list of the next question
    questions: 0,
    correct: 0,
    attempt: null,
    inputs: new Map(),
  };

  const mainButton = $("main-button");
  const revealButton = $("reveal");
  const retryButton = $("retry");

  function text(element, value) {
    element.textContent = value;
  }

  function show(element, shown) {
    element.hidden = !shown;
  }

  function element(tag, className, content) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (content !== undefined) e.textContent = content;
    return e;
  }

  function html(tag, className, markup) {
    const e = element(tag, className);
    e.innerHTML = markup;
    return e;
  }

  // ---- Choosing an exercise --------------------------------------------------------------------

  function chooseExercise(index) {
    const exercise = data.exercises[index];
    state.exercise = exercise;
    state.questions = 0;
    state.correct = 0;
    state.attempt = null;
    // A learner coming back goes on with the questions not yet done.
    const list = exercise.questions;
    const undone = list.findIndex((q) => !progress.done(data.questions[q].code));
    state.next = undone < 0 ? 0 : undone;
    text($("exercise-heading"), exercise.caption);
    $("statement").innerHTML = exercise.intro;
    // The exercise's drawing, from the page's data: only the picture in view is built.
    const picture = $("picture");
    picture.setAttribute("viewBox", exercise.viewBox);
    picture.innerHTML = exercise.picture;
    text($("position"), "");
    text($("code"), "");
    show($("fluid"), false);
    $("fields").replaceChildren();
    state.inputs.clear();
    clearAlert();
    setVerdict(null);
    for (const id of ["score-questions", "score-correct", "score-wrong", "score-rate"]) text($(id), "");
    show($("explanation"), false);
    text(mainButton, T.question);
    revealButton.disabled = true;
    show(retryButton, false);
    text($("try"), "");
  }

  // ---- A question ------------------------------------------------------------------------------

  function presentQuestion() {
    const exercise = state.exercise;
    const list = exercise.questions;
    const cycled = state.next >= list.length;
    if (cycled) state.next = 0;
    const q = data.questions[list[state.next]];
    const place = state.next + 1;
    state.next += 1;
    state.attempt = new G.Attempt(q, data);
    state.questions += 1;

    text($("position"), G.arg(T.position, place, list.length) + (cycled ? " " + T.cycled : ""));
    $("statement").innerHTML = data.statements[q.statement];
    text($("code"), G.arg(T.code, q.code));
    text($("fluid-name"), q.fluid);
    text($("fluid-density"), q.density);
    show($("fluid"), true);

    // The slots in order, as the window shows them: the given values on cream, the asked ones
    // as fields to fill.
    const fields = $("fields");
    fields.replaceChildren();
    state.inputs.clear();
    for (const row of q.rows) {
      const field = element("div", row.given ? "field given" : "field");
      field.id = "field-" + row.slot;
      const entry = element("div", "entry");
      if (row.given) {
        field.append(html("span", "caption", row.captionHtml));
        entry.append(element("span", "value", row.text));
        if (row.unit) entry.append(html("span", "unit", row.unitHtml));
        field.append(entry);
        fields.append(field);
        continue;
      }
      const id = "answer-" + row.slot;
      const label = html("label", "caption", row.captionHtml);
      label.htmlFor = id;
      const input = element("input", "");
      input.id = id;
      input.type = "text";
      input.autocomplete = "off";
      input.spellcheck = false;
      input.setAttribute("autocapitalize", "off");
      input.setAttribute("autocorrect", "off");
      input.setAttribute("aria-label", G.fieldName(row, T));
      input.setAttribute("aria-describedby", "status-" + row.slot);
      entry.append(input);
      if (row.unit) entry.append(html("span", "unit", row.unitHtml));
      const status = element("p", "status");
      status.id = "status-" + row.slot;
      field.append(label, entry, status);
      fields.append(field);
      state.inputs.set(row.slot, input);
    }
    clearAlert();
    setVerdict(null);
    show($("explanation"), false);
    text(mainButton, T.answer);
    revealButton.disabled = true;
    describeFields();
    const first = state.inputs.values().next().value;
    if (first) first.focus();
  }

  function typedTexts() {
    const texts = {};
    for (const [k, input] of state.inputs) texts[k] = input.value;
    return texts;
  }

  // Each field's state in words, as the window tells a screen reader, and its marks; the buttons
  // that the state opens.
  function describeFields() {
    const attempt = state.attempt;
    for (const [k, input] of state.inputs) {
      const slot = attempt.slots.get(k);
      const field = $("field-" + k);
      const graded = attempt.graded;
      field.classList.toggle("wrong", graded && slot.wrong && !slot.revealed);
      field.classList.toggle("carried", graded && slot.wrong && slot.carried && !slot.revealed);
      field.classList.toggle("revealed", graded && slot.revealed);
      field.classList.toggle("right", graded && !slot.wrong);
      // The mark beside the words is for the eye: a screen reader reads the words alone.
      const status = $("status-" + k);
      status.replaceChildren();
      const description = attempt.description(k);
      if (description !== "") {
        const mark = slot.revealed ? "→" : !slot.wrong ? "✓" : slot.carried ? "↑" : "✗";
        const icon = element("span", "icon", mark);
        icon.setAttribute("aria-hidden", "true");
        status.append(icon, description);
      }
      const hint = attempt.hint(k);
      if (hint) input.title = hint;
      else input.removeAttribute("title");
    }
    const retry = attempt.canRetry();
    show(retryButton, retry);
    text($("try"), attempt.lastTry);
  }

  function clearAlert() {
    const alert = $("alert");
    alert.replaceChildren();
    show(alert, false);
    for (const input of state.inputs.values()) input.removeAttribute("aria-invalid");
  }

  // The report of a text that cannot be read, as the window's box gives it; its field takes the focus.
  function report(error) {
    const alert = $("alert");
    alert.append(element("strong", "", error.title));
    for (const paragraph of error.text.split("\n\n")) alert.append(element("p", "", paragraph));
    show(alert, true);
    const input = state.inputs.get(error.slot);
    input.setAttribute("aria-invalid", "true");
    input.focus();
  }

  function setVerdict(right) {
    const verdict = $("verdict");
    show(verdict, right !== null);
    if (right === null) {
      text($("verdict-text"), "");
      return;
    }
    $("verdict-use").setAttribute("href", right ? "#mark-correct" : "#mark-false");
    verdict.classList.toggle("wrong", !right);
    text($("verdict-text"), right ? T.right : T.wrong);
  }

  function showScore() {
    text($("score-questions"), String(state.questions));
    text($("score-correct"), String(state.correct));
    text($("score-wrong"), String(state.questions - state.correct));
    text($("score-rate"), G.successRate(state.correct, state.questions) + "%");
  }

  // The names of the typical mistakes that the wrong answers read as, for the progress.
  function mistakesMet(attempt) {
    const names = [];
    for (const slot of attempt.slots.values())
      if (slot.wrong && slot.mistake) names.push(data.names[slot.mistake[3]]);
    return names;
  }

  function gradeAnswers() {
    const attempt = state.attempt;
    clearAlert();
    const error = attempt.grade(typedTexts());
    if (error) return report(error);
    if (attempt.allRight) state.correct += 1;
    progress.graded(attempt.question, attempt.allRight, mistakesMet(attempt));
    setVerdict(attempt.allRight);
    showScore();
    text(mainButton, T.question);
    revealButton.disabled = attempt.allRight;
    describeFields();
    showExplanation();
    if (!$("summary").hidden) showSummary();
  }

  // "Réessayer": the wrong fields, corrected, graded again; the score keeps the first grading.
  function retryAnswers() {
    const attempt = state.attempt;
    if (!attempt || !attempt.canRetry()) return;
    clearAlert();
    const error = attempt.retry(typedTexts());
    if (error) return report(error);
    progress.graded(attempt.question, [...attempt.slots.values()].every((s) => !s.wrong), mistakesMet(attempt));
    describeFields();
    showExplanation();
    if (!$("summary").hidden) showSummary();
    // The focus goes to the first field still wrong, or stays where it was.
    for (const [k, slot] of attempt.slots)
      if (slot.wrong) {
        state.inputs.get(k).focus();
        break;
      }
  }

  function revealAnswers() {
    const attempt = state.attempt;
    if (!attempt || !attempt.graded) return;
    attempt.reveal();
    for (const [k, slot] of attempt.slots) if (slot.revealed) state.inputs.get(k).value = slot.shown;
    describeFields();
    showExplanation();
  }

  // ---- The explanation -------------------------------------------------------------------------

  function showExplanation() {
    const attempt = state.attempt;
    const q = attempt.question;
    const body = $("explanation-body");
    body.replaceChildren();
    body.append(element("p", "code", G.arg(T.explanationCode, q.code)));
    body.append(element("h3", "", T.answersHeading));
    const slots = [...attempt.slots];
    if (slots.every(([, slot]) => !slot.wrong && !slot.revealed)) body.append(element("p", "", T.allRight));
    const withUnit = (value, row) => (row.unit ? value + "\u00a0" + row.unit : value);
    for (const [k, slot] of slots) {
      const row = attempt.rows.get(k);
      const p = element("p", "");
      p.append(html("b", "", row.captionHtml), "\u00a0: ");
      const typed = slot.typed.trim();
      if (typed === "") p.append(element("i", "", T.noAnswer));
      else p.append(withUnit(typed, row));
      const words = attempt.state(slot);
      p.append(" — ", slot.wrong || slot.revealed ? element("b", "", words) : words);
      if (slot.revealed) p.append("\u00a0: " + withUnit(row.text, row));
      if (slot.wrong) p.append(element("br"), slot.message ? slot.message : element("i", "", T.notRecognised));
      body.append(p);
    }
    if (attempt.lastTry) body.append(element("p", "", attempt.lastTry));
    if (attempt.canRetry()) body.append(element("p", "hint", T.retryHint));
    body.append(element("h3", "", T.solutionHeading));
    if (attempt.solutionShown()) {
      const solution = element("ol", "solution");
      solution.tabIndex = -1;
      for (const line of q.solution) solution.append(html("li", "", line));
      body.append(solution);
    } else {
      body.append(element("p", "hint", T.solutionHidden));
      const button = element("button", "", T.showSolution);
      button.type = "button";
      button.setAttribute("aria-keyshortcuts", "Alt+V");
      button.addEventListener("click", () => {
        attempt.askSolution();
        showExplanation();
        const solution = body.querySelector(".solution");
        if (solution) solution.focus();
      });
      body.append(button);
    }
    show($("explanation"), true);
  }

  // ---- The summary -------------------------------------------------------------------------------

  function showSummary() {
    const summary = $("summary");
    summary.replaceChildren();
    const entries = progress.entries();
    const codes = Object.keys(entries);
    if (codes.length === 0) {
      summary.append(element("p", "", T.nothingDone));
      return;
    }
    let first = 0;
    let later = 0;
    const mistakes = new Map();
    for (const code of codes) {
      const entry = entries[code];
      if (entry.first) first += 1;
      else if (entry.later) later += 1;
      for (const [name, times] of Object.entries(entry.mistakes || {}))
        mistakes.set(name, (mistakes.get(name) || 0) + times);
    }
    summary.append(element("p", "", G.arg(T.done, codes.length, data.questions.length)));
    const counts = element("ul", "counts");
    counts.append(element("li", "", G.arg(T.firstTime, first)));
    counts.append(element("li", "", G.arg(T.laterTry, later)));
    counts.append(element("li", "", G.arg(T.stillWrong, codes.length - first - later)));
    summary.append(counts);

    summary.append(element("h3", "", T.mistakesHeading));
    if (mistakes.size === 0) summary.append(element("p", "", T.noMistake));
    else {
      const list = element("ol", "");
      const often = [...mistakes].sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0])).slice(0, 5);
      for (const [name, times] of often)
        list.append(element("li", "", times === 1 ? G.arg(T.once, name) : G.arg(T.times, name, times)));
      summary.append(list);
    }

    summary.append(element("h3", "", T.doneHeading));
    const table = element("table", "done");
    const head = element("tr", "");
    for (const title of [T.columnCode, T.columnExercise, T.columnResult]) {
      const th = element("th", "", title);
      th.scope = "col";
      head.append(th);
    }
    table.append(head);
    for (const code of codes) {
      const entry = entries[code];
      const tr = element("tr", "");
      tr.append(element("td", "code", code), element("td", "", String(entry.exercise)));
      tr.append(element("td", "", entry.first ? T.resultFirst : entry.later ? T.resultLater : T.resultWrong));
      table.append(tr);
    }
    summary.append(table);
  }

  function toggleSummary() {
    const button = $("summary-button");
    const open = $("summary").hidden;
    if (open) showSummary();
    show($("summary"), open);
    button.setAttribute("aria-expanded", String(open));
    text(button, open ? T.hideSummary : T.showSummary);
  }

  // ---- Start ---------------------------------------------------------------------------------------

  function start() {
    const select = $("exercise");
    data.exercises.forEach((exercise, i) => {
      const option = element("option", "", exercise.number + " — " + exercise.caption);
      option.value = String(i);
      select.append(option);
    });
    select.addEventListener("change", () => chooseExercise(Number(select.value)));
    $("answer-form").addEventListener("submit", (event) => {
      event.preventDefault();
      if (state.attempt && !state.attempt.graded) gradeAnswers();
      else presentQuestion();
    });
    revealButton.addEventListener("click", revealAnswers);
    text(retryButton, T.retry);
    retryButton.addEventListener("click", retryAnswers);
    // Alt+R tries again, Alt+V shows the solution, as the buttons do.
    document.addEventListener("keydown", (event) => {
      if (!event.altKey || event.ctrlKey || event.metaKey || !state.attempt) return;
      if (event.code === "KeyR" && state.attempt.canRetry()) {
        event.preventDefault();
        retryAnswers();
      } else if (event.code === "KeyV" && state.attempt.graded && !state.attempt.solutionShown()) {
        event.preventDefault();
        state.attempt.askSolution();
        showExplanation();
      }
    });
    $("summary-button").addEventListener("click", toggleSummary);
    $("forget").addEventListener("click", () => {
      if (!window.confirm(T.forgetAsk)) return;
      progress.forget();
      if (!$("summary").hidden) showSummary();
      text($("storage-note"), T.forgotten);
      show($("storage-note"), true);
    });
    if (!progress.available) {
      text($("storage-note"), T.noStorage);
      show($("storage-note"), true);
    }
    chooseExercise(0);
    show($("work"), true);
    if (window.performance && performance.mark) performance.mark("rivulon2-ready");
  }

  start();

  // For the test suite: the page's data and its judgement, as the page holds them.
  return { data, progress };
})();
