// The studio's fields (#studio): a labelled field for each of a design's numbers, made from the
// module's rules (their names, words, ranges and the types that use them), with steppers and a
// slider beside each typed value; the colour list as swatches of the palette in force (add,
// remove, move); the palette; undo and redo (also Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y inside the
// studio). A slider moving changes the design live; a value typed, a step, a swatch or a choice
// made is a change of its own. What a field holds that TWL does not take is marked with why,
// while the picture keeps the last good design. The working part is window.twl.studio
// (glue_studio.js); this file only shows what it reports and hands it what is set.
(function () {
  'use strict';

  const twl = window.twl;
  const element = (id) => document.getElementById(id);
  const view = { built: false, rules: null, report: null, coloursShown: null };

  // A number field: its label, the typed value, the steppers and the slider, and its problem.
  function numberField(rule) {
    const box = document.createElement('div');
    box.className = 'studio-field';
    box.id = 'studio-' + rule.name + '-box';
    box.dataset.types = rule.types;
    const label = document.createElement('label');
    label.htmlFor = 'studio-' + rule.name;
    label.textContent = rule.label;
    const typed = document.createElement('input');
    typed.type = 'text';
    typed.id = 'studio-' + rule.name;
    typed.name = rule.name;
    typed.inputMode = rule.whole ? 'numeric' : 'decimal';
    typed.size = 7;
    typed.setAttribute('aria-describedby', 'studio-' + rule.name + '-range studio-' + rule.name +
      '-problem');
    const range = document.createElement('span');
    range.className = 'studio-range';
    range.id = 'studio-' + rule.name + '-range';
    range.textContent = shortNumber(rule.lowest) + ' to ' + shortNumber(rule.highest);
    const step = rule.whole ? 1 : 0.5;
    const steppers = [['−', -step, 'Less'], ['+', step, 'More']].map(([text, by, words]) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'studio-step';
      button.textContent = text;
      button.setAttribute('aria-label', words + ': ' + rule.label.toLowerCase() + ' ' +
        (by > 0 ? 'plus ' : 'minus ') + Math.abs(by));
      button.addEventListener('click', () => stepField(rule, by));
      return button;
    });
    const slider = document.createElement('input');
    slider.type = 'range';
    slider.id = 'studio-' + rule.name + '-slider';
    slider.min = rule.lowest;
    slider.max = rule.highest;
    slider.step = rule.whole ? 1 : 'any';
    slider.setAttribute('aria-label', rule.label + ' (slider)');
    const problem = document.createElement('p');
    problem.className = 'studio-problem';
    problem.id = 'studio-' + rule.name + '-problem';
    typed.addEventListener('input', () => change({ [rule.name]: typed.value }, true));
    typed.addEventListener('change', () => change({ [rule.name]: typed.value }, false));
    slider.addEventListener('input', () => change({ [rule.name]: sliderValue(rule, slider) }, true));
    slider.addEventListener('change', () => change({ [rule.name]: sliderValue(rule, slider) }, false));
    const controls = document.createElement('div');
    controls.className = 'studio-controls';
    controls.append(steppers[0], typed, steppers[1], range);
    box.append(label, controls, slider, problem);
    return box;
  }

  // ".001" as the designer writes it.
  function shortNumber(value) {
    return String(value).replace(/^0\./, '.');
  }

  // A slider's value; the rotations' to three decimals, as typed values are.
  function sliderValue(rule, slider) {
    const value = Number(slider.value);
    return rule.whole ? value : Math.max(rule.lowest, Math.round(value * 1000) / 1000);
  }

  function stepField(rule, by) {
    const now = Number(view.report.fields[rule.name]);
    if (!Number.isFinite(now)) return;
    const next = Math.min(rule.highest, Math.max(rule.lowest, Math.round((now + by) * 1000) / 1000));
    change({ [rule.name]: next }, false);
  }

  function change(changes, live) {
    twl.studio.set(changes, { live: live }).catch(() => {});
  }

  function colours() {
    return view.report.fields.colours.slice();
  }

  function paletteColours() {
    const palette = view.rules.palettes.find((entry) => entry.number ===
      Number(view.report.fields.palette)) || view.rules.palettes[0];
    return palette.colours;
  }

  function swatch(attribute, text) {
    const box = document.createElement('span');
    box.className = 'swatch';
    box.style.background = paletteColours()[attribute] || '#000';
    box.setAttribute('aria-hidden', 'true');
    const number = document.createElement('span');
    number.className = 'swatch-number';
    number.textContent = text;
    return [box, number];
  }

  function smallButton(text, label, action, disabled) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'studio-step';
    button.textContent = text;
    button.setAttribute('aria-label', label);
    button.disabled = Boolean(disabled);
    button.addEventListener('click', action);
    return button;
  }

  // The colour list, each with its buttons to move it and remove it; the colours to add.
  // The colour list, made anew only when its colours or the palette changed (a slider's every
  // step would otherwise rebuild it).
  function showColours() {
    const list = element('studio-colours');
    const key = colours().join(',') + ' ' + view.report.fields.palette;
    if (view.coloursShown === key) return;
    view.coloursShown = key;
    const focused = document.activeElement && list.contains(document.activeElement)
      ? document.activeElement.dataset.focusKey : null;
    const shown = colours();
    list.replaceChildren(...shown.map((attribute, i) => {
      const item = document.createElement('li');
      item.className = 'studio-colour';
      const place = (i + 1) + ': colour ' + attribute;
      const moved = (to) => {
        const next = colours();
        const [taken] = next.splice(i, 1);
        next.splice(to, 0, taken);
        change({ colours: next }, false);
      };
      const buttons = [
        smallButton('◀', 'Move ' + place + ' earlier', () => moved(i - 1), i === 0),
        smallButton('▶', 'Move ' + place + ' later', () => moved(i + 1), i === shown.length - 1),
        smallButton('✕', 'Remove ' + place, () => {
          const next = colours();
          next.splice(i, 1);
          change({ colours: next }, false);
        }, shown.length === 1),
      ];
      buttons.forEach((button, k) => { button.dataset.focusKey = i + ':' + k; });
      item.append(...swatch(attribute, String(attribute)), ...buttons);
      return item;
    }));
    if (focused !== null) {
      const again = list.querySelector('[data-focus-key="' + focused + '"]:not(:disabled)');
      if (again) again.focus();
    }
    const add = element('studio-add-colour');
    const full = shown.length >= view.rules.colours.most;
    for (const button of add.querySelectorAll('button')) {
      button.disabled = full;
      button.querySelector('.swatch').style.background =
        paletteColours()[Number(button.dataset.attribute)];
    }
  }

  function build() {
    view.rules = twl.studio.rules();
    const type = element('studio-type');
    type.replaceChildren(...view.rules.types.map((entry) => new Option(entry.name, entry.letter)));
    type.addEventListener('change', () => change({ type: type.value }, false));
    const numbers = element('studio-numbers');
    numbers.replaceChildren(...view.rules.fields.map(numberField));
    const palette = element('studio-palette');
    palette.replaceChildren(...view.rules.palettes.map((entry) =>
      new Option(entry.number + ': ' + entry.name, String(entry.number))));
    palette.addEventListener('change', () => change({ palette: Number(palette.value) }, false));
    const add = element('studio-add-colour');
    const lowest = view.rules.colours.lowest;
    const highest = view.rules.colours.highest;
    const buttons = [];
    for (let attribute = lowest; attribute <= highest; attribute += 1) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'studio-add';
      button.dataset.attribute = String(attribute);
      button.setAttribute('aria-label', 'Add colour ' + attribute);
      const [box, number] = [document.createElement('span'), document.createElement('span')];
      box.className = 'swatch';
      number.className = 'swatch-number';
      number.textContent = String(attribute);
      button.append(box, number);
      button.addEventListener('click', () => change({ colours: colours().concat([attribute]) }, false));
      buttons.push(button);
    }
    add.replaceChildren(...buttons);
    element('studio-undo').addEventListener('click', () => twl.studio.undo());
    element('studio-redo').addEventListener('click', () => twl.studio.redo());
    // The spin, as TWL's R spins: never on its own (a visitor who asks for less motion, or any
    // other, starts it), its pause per palette write set by the slider.
    const spinDelay = element('studio-spin-delay');
    element('studio-spin').addEventListener('click', () => {
      twl.studio.spin(element('studio-spin').getAttribute('aria-pressed') !== 'true');
    });
    spinDelay.addEventListener('input', () => twl.studio.spin(undefined, Number(spinDelay.value)));
    element('studio-to-twl').addEventListener('click', () => {
      twl.studio.toTwl().then((done) => {
        if (done === 'drawn') element('screen').focus({ preventScroll: true });
      });
    });
    // The studio's keys are its own: none reaches TWL's screen.
    element('studio').addEventListener('keydown', (event) => {
      event.stopPropagation();
      const key = event.key.toLowerCase();
      if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
      if (key === 'z' && !event.shiftKey) {
        event.preventDefault();
        twl.studio.undo();
      } else if ((key === 'z' && event.shiftKey) || key === 'y') {
        event.preventDefault();
        twl.studio.redo();
      }
    });
    view.built = true;
  }

  function show(report) {
    if (!view.built) build();
    view.report = report;
    element('studio').hidden = false;
    const fields = report.fields;
    const typing = document.activeElement;
    const type = element('studio-type');
    if (type.value !== fields.type) type.value = fields.type;
    for (const rule of view.rules.fields) {
      const box = element('studio-' + rule.name + '-box');
      const used = rule.types.includes(fields.type);
      box.hidden = !used;
      const typed = element('studio-' + rule.name);
      if (typed !== typing) typed.value = String(fields[rule.name]).replace(/^0\./, '.');
      const slider = element('studio-' + rule.name + '-slider');
      if (slider !== typing && Number.isFinite(Number(fields[rule.name]))) {
        slider.value = fields[rule.name];
      }
      showProblem(rule.name, used ? report.problems[rule.name] : undefined, typed);
    }
    const palette = element('studio-palette');
    if (palette.value !== String(fields.palette)) palette.value = String(fields.palette);
    showProblem('palette', report.problems.palette, palette);
    showProblem('colours', report.problems.colours, null);
    showProblem('design', report.problems.design, null);
    showColours();
    element('studio-undo').disabled = !report.canUndo;
    element('studio-redo').disabled = !report.canRedo;
    if (report.spin) {
      const spin = element('studio-spin');
      spin.setAttribute('aria-pressed', report.spin.on ? 'true' : 'false');
      spin.textContent = report.spin.on ? 'Stop the spin' : 'Spin';
      const delay = element('studio-spin-delay');
      if (delay !== typing) delay.value = String(report.spin.delay);
      element('studio-spin-delay-shown').textContent = report.spin.delay + ' ms';
    }
    // Said once a change is made, not at every step of a slider.
    const code = element('studio-code');
    const said = 'Design ' + report.code + ', palette ' + report.palette;
    if (!report.live && code.textContent !== said) code.textContent = said;
  }

  function showProblem(name, why, field) {
    const box = element('studio-' + name + '-problem');
    const label = { colours: 'The colour list', design: 'These numbers', palette: 'The palette' }[name] ||
      (view.rules.fields.find((rule) => rule.name === name) || {}).label;
    const text = why ? label + ' ' + why + ': the picture keeps the last design TWL takes.' : '';
    if (box.textContent !== text) box.textContent = text;
    if (field) field.setAttribute('aria-invalid', why ? 'true' : 'false');
  }

  // The facts of the design shown, once the changes have rested a moment, made over frames (the
  // winding list of the largest designs takes a tenth of a second to make): the passes, the
  // colours, and the winding list's summary at the maker's tools' pin circle.
  const facts = { timer: 0 };
  function showFacts() {
    clearTimeout(facts.timer);
    facts.timer = setTimeout(() => {
      const diameter = element('tool-diameter') ? element('tool-diameter').value : '500mm';
      twl.studio.factsOverFrames(diameter).then((made) => {
        if (made !== null) showMadeFacts(made);
      });
    }, 400);
  }

  function showMadeFacts(made) {
    const list = element('studio-facts');
    const lines = element('studio-list-facts');
    if (made.problem !== undefined) {
      list.replaceChildren();
      const item = document.createElement('li');
      item.textContent = 'No winding facts: ' + made.problem + '.';
      lines.replaceChildren(item);
      return;
    }
    const terms = [['Passes', made.passes], ['Chords', made.chords], ['Colours', made.colours],
      ['Pins used', made.pins + ' of 628'], ['Pin circle', made.diameter]];
    list.replaceChildren(...terms.flatMap(([term, value]) => {
      const name = document.createElement('dt');
      name.textContent = term;
      const shown = document.createElement('dd');
      shown.textContent = String(value);
      return [name, shown];
    }));
    lines.replaceChildren(...made.lines.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
  }

  twl.on('studio', (report) => {
    show(report);
    showFacts();
  });
  if (element('tool-diameter')) element('tool-diameter').addEventListener('input', showFacts);
  twl.ready.then(() => {
    const report = twl.studio.report ? twl.studio.report() : null;
    if (report) {
      show(report);
      showFacts();
    }
  }, () => {});
})();
