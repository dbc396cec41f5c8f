// The PC's speaker: each beep a short square tone through the browser's audio, which starts
// with the first key or click (browsers play nothing before the page is used).
function twlSound() {
  'use strict';

  const sound = {
    audio: null,   // the browser's audio, once started
    freeAt: 0,     // when the beeps asked for so far have played (the audio's clock)
    beeps: 0,      // beeps asked for so far (a snapshot's "beeps")
  };

  function start() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (sound.audio === null) sound.audio = new Context();
    if (sound.audio.state === 'suspended') sound.audio.resume();
  }

  function beep() {
    sound.beeps += 1;
    if (sound.audio === null) start();
    const audio = sound.audio;
    if (audio === null) return;
    // Beeps are dropped rather than piled up once a second of them waits to play.
    const now = audio.currentTime;
    const at = Math.max(now, sound.freeAt);
    if (at - now > 1) return;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    tone.start(at);
    tone.stop(at + 0.1);
    sound.freeAt = at + 0.13;
  }

  return { start: start, beep: beep, beeps: () => sound.beeps };
}
