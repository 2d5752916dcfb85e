// The page's side of the web host (declared in page_glue.h): the stage and its canvas, the
// clock, Web Audio, fullscreen, and the sleep through which the program hands the browser its
// turn. Linked in with --js-library; the page itself (web/index.html) holds only the markup.
//
// The page tells how the run goes in document.body.dataset: state is "loading", "running" from
// the first frame on and "ended" after the closing screen; sound is "on" once a click or key has
// given the page sound; saved counts the pictures downloaded; keys names the on-screen keys shown
// (digits, arrows, space, or none). The first frame also sets the performance mark
// "pippaloo-first-frame". The bar's note follows all of it (PipPage.say).

mergeInto(LibraryManager.library, {
  $PipPage: {
    stage: null,
    canvas: null,
    context: null,
    frame: null,
    frameContext: null,
    shown: false,
    wake: null,
    audio: null,
    gain: null,
    soundOn: false,
    restTimer: 0,
    audioEnd: 0,
    // A moderate square wave, as loud as the window host's.
    volume: 0.12,
    soundEvents: ['pointerdown', 'keydown', 'touchend'],
    // The on-screen key strips by KeyStrip's number; Undo has the bar's button.
    strips: ['', 'digits', 'arrows', 'space', ''],
    started: false,
    // Whether a mouse is at the page, so that the pointer is drawn (pip_page_open).
    mouse: false,

    // The bar's words for what the page is doing now.
    say: function() {
      var note = document.getElementById('note');
      if (!note) return;
      var data = document.body.dataset;
      var coarse = matchMedia('(pointer: coarse)').matches;
      var words = {
        digits: 'Two digits set the countdown\'s minutes.',
        arrows: 'The arrows draw a line, Space changes the pen, Q ends the drawing.',
        space: 'Space ends the light show.',
      };
      if (data.state === 'ended') {
        note.textContent = 'The colouring book has ended. Reload the page to start again.';
      } else if (words[data.keys]) {
        note.textContent = words[data.keys];
      } else if (!PipPage.started) {
        note.textContent = coarse ? 'Tap to start, and for sound.'
                                  : 'Click or press a key for sound. F2: save. F11: full screen.';
      } else {
        note.textContent = 'Pick a picture, a crayon, then a shape to colour.';
      }
    },

    toggleFullscreen: function() {
      var d = document;
      if (d.fullscreenElement || d.webkitFullscreenElement) {
        (d.exitFullscreen || d.webkitExitFullscreen).call(d);
        return;
      }
      var stage = PipPage.stage;
      var request = stage.requestFullscreen || stage.webkitRequestFullscreen;
      if (request) {
        var done = request.call(stage);
        // A refusal (no user gesture, a frame that may not) leaves the page as it was.
        if (done && done.catch) done.catch(function() {});
      }
    },

    // Browsers start sound only inside a user's gesture, so the first click or key does it.
    startSound: function() {
      var p = PipPage;
      if (!p.started) {
        p.started = true;
        p.say();
      }
      if (!p.audio) {
        var AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) {
          // No Web Audio: the tones pass in silence.
          p.stopAskingForSound();
          return;
        }
        p.audio = new AudioContext();
        p.gain = p.audio.createGain();
        p.gain.gain.value = p.volume;
        p.gain.connect(p.audio.destination);
        p.audio.onstatechange = function() {
          if (p.audio.state === 'running' && !p.soundOn) {
            p.soundOn = true;
            document.body.dataset.sound = 'on';
            p.stopAskingForSound();
            p.restSoon();
          }
        };
      }
      if (p.audio.state !== 'running') p.wakeSound();
    },

    wakeSound: function() {
      var resumed = PipPage.audio.resume();
      if (resumed && resumed.catch) resumed.catch(function() {});
    },

    // A running audio device keeps a thread busy even in silence, so the sound rests a second
    // after the last tone; once the page has had its gesture, a later tone may wake it.
    restSoon: function() {
      var p = PipPage;
      clearTimeout(p.restTimer);
      var left = Math.max(0, p.audioEnd - p.audio.currentTime);
      p.restTimer = setTimeout(function() {
        if (p.audio.currentTime >= p.audioEnd) p.audio.suspend();
      }, (left + 1) * 1000);
    },

    stopAskingForSound: function() {
      PipPage.soundEvents.forEach(function(type) {
        window.removeEventListener(type, PipPage.startSound, true);
      });
    },
  },

  pip_page_open__deps: ['$PipPage'],
  pip_page_open: function() {
    var p = PipPage;
    p.stage = document.getElementById('stage');
    p.canvas = document.getElementById('screen');
    p.context = p.canvas.getContext('2d', {alpha: false});
    p.frame = document.createElement('canvas');
    p.frameContext = p.frame.getContext('2d');
    var button = document.getElementById('fullscreen');
    if (button) {
      button.addEventListener('click', function() {
        p.toggleFullscreen();
        // Keys belong to the program, not to a focused button.
        button.blur();
      });
    }
    // The save button is the host's (a click callback); it only gives the keys back here.
    document.querySelectorAll('#bar button, #keys button').forEach(function(button) {
      button.addEventListener('click', function() { button.blur(); });
    });
    // The right button is the program's too (it does nothing there, as on the period machine).
    p.stage.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    p.soundEvents.forEach(function(type) {
      window.addEventListener(type, p.startSound, true);
    });
    // A mouse or a pen is known by its pointer events: the mouse events a browser makes up after
    // a tap on a button beside the canvas are no mouse.
    p.mouse = matchMedia('(pointer: fine)').matches;
    var pointerTypes = ['pointerdown', 'pointermove'];
    var watchForMouse = function(e) {
      if (e.pointerType === 'touch') return;
      p.mouse = true;
      pointerTypes.forEach(function(type) {
        window.removeEventListener(type, watchForMouse, true);
      });
    };
    if (!p.mouse) {
      pointerTypes.forEach(function(type) {
        window.addEventListener(type, watchForMouse, true);
      });
    }
  },

  pip_page_stage__deps: ['$PipPage'],
  pip_page_stage: function(out) {
    var box = PipPage.stage.getBoundingClientRect();
    var at = out >> 3;
    HEAPF64[at] = box.left;
    HEAPF64[at + 1] = box.top;
    HEAPF64[at + 2] = box.width;
    HEAPF64[at + 3] = box.height;
    HEAPF64[at + 4] = window.devicePixelRatio || 1;
  },

  pip_page_place__deps: ['$PipPage'],
  pip_page_place: function(x, y, width, height, pixelsWide, pixelsHigh) {
    var canvas = PipPage.canvas;
    canvas.style.left = x + 'px';
    canvas.style.top = y + 'px';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (canvas.width !== pixelsWide) canvas.width = pixelsWide;
    if (canvas.height !== pixelsHigh) canvas.height = pixelsHigh;
  },

  pip_page_show_rows__deps: ['$PipPage'],
  pip_page_show_rows: function(pixels, first, count, left, columns) {
    var p = PipPage;
    var width = 640, height = 350;
    if (p.frame.width !== width) p.frame.width = width;
    if (p.frame.height !== height) p.frame.height = height;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    // Only what changed goes into the frame and on to the canvas.
    p.frameContext.putImageData(new ImageData(bytes, width, height), 0, 0, left, first, columns,
                                count);
    // The whole-number prescale, without smoothing; the browser's own linear shrink to the
    // canvas's CSS size does the rest.
    var across = p.canvas.width / width;
    var down = p.canvas.height / height;
    p.context.imageSmoothingEnabled = false;
    p.context.drawImage(p.frame, left, first, columns, count, left * across, first * down,
                        columns * across, count * down);
    if (!p.shown) {
      p.shown = true;
      performance.mark('pippaloo-first-frame');
      document.body.dataset.state = 'running';
      p.say();
    }
  },

  pip_page_sleep__deps: ['$PipPage', '$Asyncify'],
  pip_page_sleep: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      var timer = 0;
      var wake = function() {
        if (PipPage.wake !== wake) return;
        PipPage.wake = null;
        clearTimeout(timer);
        wakeUp();
      };
      PipPage.wake = wake;
      // setTimeout drops the fraction of a millisecond: rounded down, every sleep would end
      // early and be slept again for nothing.
      timer = setTimeout(wake, Math.ceil(ms));
    });
  },

  pip_page_wake__deps: ['$PipPage'],
  pip_page_wake: function() {
    // Called from inside an event callback of the program's own: the program may go on only
    // once that callback has returned.
    var wake = PipPage.wake;
    if (wake) queueMicrotask(wake);
  },

  pip_page_clock: function() {
    var now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
           now.getMilliseconds() / 1000;
  },

  pip_page_tone__deps: ['$PipPage'],
  pip_page_tone: function(frequency, soundSeconds, silenceSeconds) {
    var p = PipPage;
    var audio = p.audio;
    if (!p.soundOn) return;
    // A resting device wakes in a moment; the tone then starts that much late.
    if (audio.state !== 'running') p.wakeSound();
    // Back to back after the tones before, on the audio clock, so a tune never drifts; a tone
    // queued after the queue ran dry starts at once.
    var start = Math.max(p.audioEnd, audio.currentTime);
    if (frequency > 0 && frequency < audio.sampleRate / 2) {
      var tone = audio.createOscillator();
      tone.type = 'square';
      tone.frequency.value = frequency;
      tone.connect(p.gain);
      tone.start(start);
      tone.stop(start + soundSeconds);
    }
    p.audioEnd = start + soundSeconds + silenceSeconds;
    p.restSoon();
  },

  pip_page_toggle_fullscreen__deps: ['$PipPage'],
  pip_page_toggle_fullscreen: function() {
    PipPage.toggleFullscreen();
  },

  // "Pippaloo Colors 2026-12-22 14.05.09.png", the date and time as the window names its saves.
  pip_page_download: function(pixels, width, height) {
    var two = function(n) { return (n < 10 ? '0' : '') + n; };
    var now = new Date();
    var name = 'Pippaloo Colors ' + now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' +
               two(now.getDate()) + ' ' + two(now.getHours()) + '.' + two(now.getMinutes()) +
               '.' + two(now.getSeconds()) + '.png';
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice();
    picture.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    picture.toBlob(function(blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
      document.body.dataset.saved = String(Number(document.body.dataset.saved || 0) + 1);
    }, 'image/png');
  },

  pip_page_ended__deps: ['$PipPage'],
  pip_page_ended: function() {
    document.body.dataset.state = 'ended';
    PipPage.say();
  },

  pip_page_keys__deps: ['$PipPage'],
  pip_page_keys: function(strip) {
    var name = PipPage.strips[strip] || '';
    document.body.dataset.keys = name || 'none';
    var keys = document.getElementById('keys');
    if (keys) {
      keys.hidden = !name;
      keys.querySelectorAll('[data-strip]').forEach(function(group) {
        group.hidden = group.dataset.strip !== name;
      });
    }
    PipPage.say();
  },

  pip_page_has_mouse__deps: ['$PipPage'],
  pip_page_has_mouse: function() {
    return PipPage.mouse ? 1 : 0;
  },
});
