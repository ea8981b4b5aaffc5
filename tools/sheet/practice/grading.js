// SPDX-License-Identifier: GPL-3.0-or-later
// The window's judgement of typed answers, for the practice page: the display rule by which
// every value is written and compared, the reading of what a learner types (the page's decimal
// separator, h:mm times), the grading of a question, the recognition of typical mistakes and
// what each field then says about itself. The page grades with these alone; the test suite plays
// a table of typed texts through them and through the window, and both must give the same words.
"use strict";

const Rivulon2Grading = (() => {
  // ---- The display rule ---------------------------------------------------------------------

  function isWhole(x) {
    return x === Math.trunc(x);
  }

  // 0, 1 or 2 when the value, or 10 or 100 times it, is whole; otherwise 5 below 0.0001, 4 below
  // 0.001 and 3 otherwise.
  function valueDecimals(x) {
    if (isWhole(x)) return 0;
    if (isWhole(10 * x)) return 1;
    if (isWhole(100 * x)) return 2;
    if (x < 0.0001) return 5;
    if (x < 0.001) return 4;
    return 3;
  }

  // Fixed-point text with `digits` decimals, point-separated: the exact binary value rounded to
  // the nearest, exact halves away from zero, as the program's own routine writes it. Whole values
  // from 10²¹ on, which toFixed writes with an exponent, are written with all their digits.
  function fixed(x, digits) {
    if (Math.abs(x) >= 1e21 && Number.isFinite(x)) return BigInt(x).toString();
    return x.toFixed(digits);
  }

  function withSeparator(text, separator) {
    return separator === "." ? text : text.replace(".", separator);
  }

  // A value that is a decimal half at `digits` decimals but for the binary error of its working
  // (0.6325 held as 0.63249999…): its neighbour away from zero, as an exact half is written. Any
  // other value: itself. Within a relative 10⁻¹², a millionth of the last decimal at most.
  function halfAwayFromZero(x, digits) {
    const scale = 10 ** digits;
    const scaled = Math.abs(x) * scale;
    const below = Math.floor(scaled);
    if (Math.abs(scaled - below - 0.5) > Math.min(1e-12 * scaled, 1e-6)) return x;
    return (x < 0 ? -1 : 1) * ((below + 1) / scale);
  }

  function displayText(x) {
    const digits = valueDecimals(x);
    return fixed(halfAwayFromZero(x, digits), digits);
  }

  function formatValue(x, separator) {
    return withSeparator(displayText(x), separator);
  }

  // The value that x reads as once written by the display rule.
  function displayedValue(x) {
    return Number(displayText(x));
  }

  function sameDisplayedValue(answer, expected) {
    return displayedValue(answer) === displayedValue(expected);
  }

  // A time coded as hours + minutes / 100, written h:mm.
  function formatTime(time) {
    return time.toFixed(2).replace(".", ":");
  }

  function expectedText(value, time, separator) {
    return time ? formatTime(value) : formatValue(value, separator);
  }

  // ---- Reading what was typed ---------------------------------------------------------------

  function isDigit(c) {
    return c >= "0" && c <= "9";
  }

  // The blanks that a number may have around it: the control characters and the space.
  function trimBlanks(text) {
    let start = 0;
    let end = text.length;
    while (start < end && text.charCodeAt(start) <= 32) ++start;
    while (end > start && text.charCodeAt(end - 1) <= 32) --end;
    return text.slice(start, end);
  }

  // The characters that the program's trimming of a text takes away at both ends.
  function isSpace(code) {
    return (
      code === 0x20 || (code >= 0x09 && code <= 0x0d) || code === 0x85 || code === 0xa0 || code === 0x1680 ||
      (code >= 0x2000 && code <= 0x200a) || code === 0x2028 || code === 0x2029 || code === 0x202f ||
      code === 0x205f || code === 0x3000
    );
  }

  function trimmed(text) {
    let start = 0;
    let end = text.length;
    while (start < end && isSpace(text.charCodeAt(start))) ++start;
    while (end > start && isSpace(text.charCodeAt(end - 1))) --end;
    return text.slice(start, end);
  }

  const smallestNormal = 2.2250738585072014e-308;

  // A typed number with the page's separator, blanks around it ignored: a sign, digits, the
  // separator and digits, an exponent. Null when the text is no such number or overflows; a value
  // too small for a normal number reads as zero.
  function readNumber(text, separator) {
    const t = trimBlanks(text);
    const n = t.length;
    let i = 0;
    let c = "";
    if (i < n && (t[i] === "+" || t[i] === "-")) {
      if (t[i] === "-") c += "-";
      ++i;
    }
    let digits = false;
    while (i < n && isDigit(t[i])) {
      c += t[i++];
      digits = true;
    }
    if (i < n && t[i] === separator) {
      c += ".";
      ++i;
      while (i < n && isDigit(t[i])) {
        c += t[i++];
        digits = true;
      }
    }
    if (!digits) return null;
    if (i < n && (t[i] === "e" || t[i] === "E")) {
      c += "e";
      ++i;
      if (i < n && (t[i] === "+" || t[i] === "-")) c += t[i++];
      if (i >= n || !isDigit(t[i])) return null;
      while (i < n && isDigit(t[i])) c += t[i++];
    }
    if (i !== n) return null;
    const value = Number(c);
    if (!Number.isFinite(value)) return null;
    if (value !== 0 && Math.abs(value) < smallestNormal) return c.startsWith("-") ? -0 : 0;
    return value;
  }

  class Unreadable extends Error {}

  function strToFloat(text, separator) {
    const value = readNumber(text, separator);
    if (value === null) throw new Unreadable(text);
    return value;
  }

  const utf8 = new TextEncoder();
  const fromUtf8 = new TextDecoder();

  // "h:mm" or "hh:mm" (judged on the bytes of the UTF-8 text) as hours + minutes / 100; undefined
  // for a text of another shape. Throws Unreadable for a piece that is no number, the minutes first.
  function readTime(text, separator) {
    const bytes = utf8.encode(text);
    let hourDigits = 0;
    if (bytes.length === 4 && bytes[1] === 0x3a) hourDigits = 1;
    else if (bytes.length === 5 && bytes[2] === 0x3a) hourDigits = 2;
    else return undefined;
    const minutes = strToFloat(fromUtf8.decode(bytes.subarray(bytes.length - 2)), separator);
    const hours = strToFloat(fromUtf8.decode(bytes.subarray(0, hourDigits)), separator);
    return minutes / 100 + hours;
  }

  // What the grading reads from a field: -1 for an empty one; in the time slot h:mm, a text of
  // another shape leaving `previous` as it was; else a number. Throws Unreadable.
  function readAnswer(text, time, separator, previous) {
    if (text === "") return -1;
    if (time) {
      const value = readTime(text, separator);
      return value === undefined ? previous : value;
    }
    return strToFloat(text, separator);
  }

  // ---- What a text that cannot be read is told ----------------------------------------------

  function arg(pattern, ...values) {
    return pattern.replace(/%(\d)/g, (all, n) => (values[n - 1] === undefined ? all : values[n - 1]));
  }

  // A typed text within French quotation marks, cut after 40 characters.
  function quoted(text, T) {
    const chars = Array.from(text);
    return arg(T.quoted, chars.length <= 40 ? text : chars.slice(0, 40).join("") + "…");
  }

  function separatorName(separator, T) {
    if (separator === ",") return T.comma;
    if (separator === ".") return T.point;
    return arg(T.otherSeparator, separator);
  }

  function whatToType(text, time, separator, T) {
    if (time) return T.notATime;
    const other = separator === "." ? "," : ".";
    const mended = trimmed(text).split(other).join(separator);
    if (mended.split(separator).length === 2 && readNumber(mended, separator) !== null)
      return arg(T.writeItWith, separatorName(separator, T), mended);
    return arg(T.onlyTheNumber, separatorName(separator, T), T.example);
  }

  // The name of a field as a screen reader and the reports give it: its caption, and its unit.
  function fieldName(row, T) {
    return row.unit === "" ? row.caption : arg(T.nameWithUnit, row.caption, row.unit);
  }

  function unreadableReport(row, text, time, separator, T) {
    return {
      title: T.unreadableTitle,
      text: arg(T.unreadable, trimmed(fieldName(row, T)), quoted(text, T), whatToType(text, time, separator, T)),
    };
  }

  // ---- Rounding -------------------------------------------------------------------------------

  // std::round: halves away from zero.
  function round(x) {
    return x < 0 ? -Math.round(-x) : Math.round(x);
  }

  // x with three significant figures.
  function figures(x) {
    if (!Number.isFinite(x) || x === 0) return x;
    const exponent = Math.floor(Math.log10(Math.abs(x)));
    const power = Math.pow(10, 2 - exponent);
    return round(x * power) / power;
  }

  // Half a unit of the third significant figure of x; 0 where three figures write it whole.
  function figuresSpread(x) {
    if (x === 0 || !Number.isFinite(x) || figures(x) === x) return 0;
    return 0.5 * Math.pow(10, Math.floor(Math.log10(Math.abs(x))) - 2);
  }

  // How far writing x down rounded can move it: half a unit of the last decimal the window
  // writes, or of the third significant figure, whichever is larger.
  function roundingSpread(x) {
    if (!Number.isFinite(x)) return 0;
    const shown = displayedValue(x) === x ? 0 : 0.5 * Math.pow(10, -valueDecimals(x));
    return Math.max(shown, figuresSpread(x));
  }

  // The whole minutes of a time coded as hours + minutes / 100.
  function codeMinutes(code) {
    const hours = Math.floor(code + 1e-9);
    return hours * 60 + round((code - hours) * 100);
  }

  // Whether x reads within `spread` of `right`, once written with the decimals of the right value.
  function near(x, right, spread) {
    if (!Number.isFinite(x) || !Number.isFinite(right) || !Number.isFinite(spread)) return false;
    const unit = Math.pow(10, -Math.max(3, valueDecimals(right)));
    return Math.abs(x - right) <= spread + unit / 2 + 1e-12 * Math.abs(right);
  }

  // Whether the time code `code` reads within `spread` seconds of `seconds`, in whole minutes.
  function nearTime(code, seconds, spread) {
    if (!Number.isFinite(code) || !Number.isFinite(seconds) || !Number.isFinite(spread)) return false;
    return Math.abs(codeMinutes(code) - seconds / 60) <= spread / 60 + 0.5 + 1e-9;
  }

  // A relation between answers, as the page's data writes it: a constant, ["a", slot] for the
  // answer typed in a slot, or [operation, operands…].
  function evaluate(relation, answers) {
    if (typeof relation === "number") return relation;
    switch (relation[0]) {
      case "a": return answers[relation[1]];
      case "+": return evaluate(relation[1], answers) + evaluate(relation[2], answers);
      case "-": return evaluate(relation[1], answers) - evaluate(relation[2], answers);
      case "*": return evaluate(relation[1], answers) * evaluate(relation[2], answers);
      case "/": return evaluate(relation[1], answers) / evaluate(relation[2], answers);
      case "sqrt": return Math.sqrt(evaluate(relation[1], answers));
    }
    return NaN;
  }

  // ---- What a wrong answer reads as -----------------------------------------------------------

  // Whether `value` lies within what rounded intermediate values give around slot k's value.
  function withinRounding(question, k, value, right) {
    const spread = question.spread[k];
    if (k === question.timeSlot) return spread > 0 && nearTime(value, question.exactTime, spread);
    return spread > 0 && near(value, right, spread);
  }

  // The answer of slot k, graded wrong: whether it follows from wrong earlier answers, else which
  // typical mistake's value it is, else whether it is the right method rounded. `answers` as the
  // grading read them, `wrong` the slots it found wrong. In the time slot a text that is not h:mm
  // is read as a plain number, which only the mistakes typed so can match.
  function readWrongAnswer(question, k, typed, answers, wrong, separator, right) {
    const reading = { kind: "unknown" };
    if (trimmed(typed) === "") return reading;
    const time = k === question.timeSlot;
    let number = false;
    let value = answers[k];
    if (time) {
      let code;
      try {
        code = readTime(typed, separator);
      } catch (e) {
        if (e instanceof Unreadable) return reading;
        throw e;
      }
      number = code === undefined;
      if (number) {
        value = readNumber(typed, separator);
        if (value === null) return reading;
      } else value = code;
    }
    if (!number)
      for (const [slot, from, relation] of question.carried) {
        if (slot !== k) continue;
        const wrongFrom = from.filter((j) => wrong[j]);
        if (wrongFrom.length === 0 || !from.every((j) => answers[j] !== -1)) continue;
        const worked = evaluate(relation, answers);
        if (!Number.isFinite(worked)) continue;
        // As far as the typed earlier answers, rounded as written, and the slot's own carried
        // results can take it.
        let spread = question.spread[k];
        for (const j of from) {
          const moved = answers.slice();
          moved[j] += roundingSpread(answers[j]);
          const other = evaluate(relation, moved);
          if (Number.isFinite(other)) spread += Math.abs(other - worked);
        }
        if (time ? nearTime(value, worked, spread) : near(value, worked, spread))
          return { kind: "carried", from: wrongFrom };
      }
    for (const mistake of question.mistakes) {
      const [slot, mistakeValue, plain] = mistake;
      if (slot !== k || (time && Boolean(plain) !== number)) continue;
      if (sameDisplayedValue(value, mistakeValue)) return { kind: "mistake", mistake };
    }
    if (!number && withinRounding(question, k, value, right)) return { kind: "rounding" };
    return reading;
  }

  // ---- A question at the window ---------------------------------------------------------------

  // A question on the page as on the window: the answers as the grading last read them, each
  // asked slot's state (right, wrong, wrong but following from wrong earlier answers, right at a
  // later try, revealed), the later tries and the worked solution's showing. `data` is the page's
  // data (its separator, messages, texts).
  class Attempt {
    constructor(question, data) {
      this.question = question;
      this.data = data;
      this.rows = new Map(question.rows.map((row) => [row.slot, row]));
      // As a new question leaves them: every answer read as 0 until a grading reads it.
      this.answers = new Array(12).fill(0);
      this.graded = false;
      this.revealed = false;
      this.solutionAsked = false;
      this.tries = 0;
      this.lastTry = "";
      this.slots = new Map();
      for (const row of question.rows)
        if (!row.given)
          this.slots.set(row.slot, {
            wrong: false, wrongFirst: false, carried: false, revealed: false, typed: "", message: "",
          });
    }

    // Reads every open field in slot order as the window does (a hidden one is empty); the first
    // text that cannot be read stops there, with its report.
    read(texts) {
      const T = this.data.texts;
      for (let k = 1; k <= 11; ++k) {
        const row = this.rows.get(k);
        if (row && row.given) continue;
        const text = row ? texts[k] ?? "" : "";
        const time = k === this.question.timeSlot;
        try {
          this.answers[k] = readAnswer(text, time, this.data.separator, this.answers[k]);
        } catch (e) {
          if (!(e instanceof Unreadable)) throw e;
          return { slot: k, ...unreadableReport(row, text, time, this.data.separator, T) };
        }
      }
      return null;
    }

    // What each slot still wrong reads as, once all are judged.
    readWrongSlots() {
      const T = this.data.texts;
      const wrong = new Array(12).fill(false);
      for (const [k, slot] of this.slots) wrong[k] = slot.wrong;
      for (const [k, slot] of this.slots) {
        if (!slot.wrong) continue;
        const reading = readWrongAnswer(
          this.question, k, slot.typed, this.answers, wrong, this.data.separator, this.rows.get(k).value);
        slot.carried = reading.kind === "carried";
        slot.reading = reading.kind;
        slot.mistake = reading.kind === "mistake" ? reading.mistake : null;
        if (reading.kind === "mistake") slot.message = this.data.messages[reading.mistake[3]];
        else if (reading.kind === "rounding") slot.message = T.rounding;
        else if (reading.kind === "carried") {
          const captions = reading.from.map((j) => this.rows.get(j).caption);
          slot.message = arg(T["carried" + Math.min(captions.length, 3)], ...captions);
        } else slot.message = "";
      }
    }

    // "Réponse": the answers read and graded, each wrong one read. Returns the report of a text
    // that cannot be read (nothing graded then), or null.
    grade(texts) {
      const error = this.read(texts);
      if (error) return error;
      for (const [k, slot] of this.slots) {
        slot.typed = texts[k] ?? "";
        slot.wrong = slot.wrongFirst = !sameDisplayedValue(this.answers[k], this.rows.get(k).value);
        slot.carried = slot.revealed = false;
        slot.message = "";
      }
      this.readWrongSlots();
      this.graded = true;
      this.allRight = [...this.slots.values()].every((slot) => !slot.wrong);
      return null;
    }

    // Whether the wrong answers may be tried again: graded, not revealed, some still wrong.
    canRetry() {
      return this.graded && !this.revealed && [...this.slots.values()].some((s) => s.wrong && !s.revealed);
    }

    // "Réessayer": the fields read again, the slots still wrong judged again; the score keeps the
    // first grading. Returns the report of a text that cannot be read (nothing changes then), or
    // null; nothing is done where no try is open.
    retry(texts) {
      if (!this.canRetry()) return null;
      const error = this.read(texts);
      if (error) return error;
      let corrected = 0;
      for (const [k, slot] of this.slots) {
        if (!slot.wrong) continue;
        slot.typed = texts[k] ?? "";
        if (sameDisplayedValue(this.answers[k], this.rows.get(k).value)) {
          slot.wrong = slot.carried = false;
          slot.message = "";
          corrected += 1;
        }
      }
      this.readWrongSlots();
      const left = [...this.slots.values()].filter((s) => s.wrong).length;
      this.tries += 1;
      this.lastTry = tryText(this.tries, corrected, left, this.data.texts);
      return null;
    }

    // "Résultat": the fields still wrong show the expected values.
    reveal() {
      for (const [k, slot] of this.slots)
        if (slot.wrong && !slot.revealed) {
          slot.revealed = true;
          slot.shown = this.rows.get(k).text;
        }
      if (this.graded) this.revealed = true;
    }

    askSolution() {
      if (this.graded) this.solutionAsked = true;
    }

    // The worked solution is shown once asked, once the answers are revealed, or when every
    // answer was right.
    solutionShown() {
      if (!this.graded) return false;
      return this.solutionAsked || this.revealed || ![...this.slots.values()].some((s) => s.wrongFirst);
    }

    // The state of a graded slot in words.
    state(slot) {
      const T = this.data.texts;
      if (slot.revealed) return T.stateRevealed;
      if (!slot.wrong) return slot.wrongFirst ? T.stateLater : T.stateRight;
      return slot.carried ? T.stateCarried : T.stateWrong;
    }

    // A revealed field's state, then what was typed there.
    withAnswer(state, slot) {
      const T = this.data.texts;
      return arg(T.yourAnswer, state, trimmed(slot.typed) === "" ? T.noAnswer : trimmed(slot.typed));
    }

    // What a field tells a screen reader about itself: its state in words, and what a wrong
    // answer reads as; a given value is "donnée".
    description(k) {
      const T = this.data.texts;
      const row = this.rows.get(k);
      if (row.given) return T.stateGiven;
      if (!this.graded) return "";
      const slot = this.slots.get(k);
      let text = this.state(slot);
      if (slot.revealed) text = this.withAnswer(text, slot);
      if (slot.wrong && slot.message !== "") text = arg(T.describedAs, text, slot.message);
      return text;
    }

    // What a graded field's tooltip tells: the same as a sentence.
    hint(k) {
      const slot = this.slots.get(k);
      if (!slot || !this.graded) return "";
      let text = this.state(slot);
      text = text[0].toUpperCase() + text.slice(1);
      if (slot.revealed) text = this.withAnswer(text, slot);
      text += ".";
      if (slot.wrong && slot.message !== "") text += " " + slot.message;
      return text;
    }
  }

  // How a later try went: "Nouvel essai : une réponse corrigée, une reste fausse. …"
  function tryText(tries, corrected, left, T) {
    const which = tries === 1 ? T.tryFirst : arg(T.tryNth, tries + 1);
    const right = corrected === 0 ? T.correctedNone : corrected === 1 ? T.correctedOne : arg(T.correctedMany, corrected);
    const wrong = left === 0 ? T.leftNone : left === 1 ? T.leftOne : arg(T.leftMany, left);
    return arg(T.tryText, which, right, wrong);
  }

  // The score's rate: correct answers per question in percent, rounded half to even.
  function successRate(correct, questions) {
    const x = (correct / questions) * 100;
    const floor = Math.floor(x);
    const rest = x - floor;
    if (rest !== 0.5) return rest < 0.5 ? floor : floor + 1;
    return floor % 2 === 0 ? floor : floor + 1;
  }

  return {
    valueDecimals,
    formatValue,
    displayedValue,
    sameDisplayedValue,
    formatTime,
    expectedText,
    readNumber,
    readTime,
    readAnswer,
    readWrongAnswer,
    roundingSpread,
    evaluate,
    fieldName,
    successRate,
    arg,
    Unreadable,
    Attempt,
  };
})();
