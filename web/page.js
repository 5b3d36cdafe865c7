// The page's side of the game: the loading card, the command line the game
// starts with, the one-tab rule, the back gesture, sound on the first touch
// and the service worker. The game itself is clayspin.js/.wasm/.data.
//
// The address may carry what a developer (or the browser test) wants:
//   ?script=NAME    a scripted run: NAME (beside the page) becomes --script
//   ?args=A+B       more of the game's command line, as on the desktop
'use strict';

var Module = (function () {
  var params = new URLSearchParams(location.search);
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusText = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  var started = false;

  function show(text, fraction) {
    statusText.textContent = text;
    if (fraction !== undefined) progress.style.width = Math.round(fraction * 100) + '%';
  }

  // The game's window is the canvas at its size on the page; SDL follows the
  // page's size from then on, and draws at the device's pixel ratio.
  var args = ['--size', Math.max(9, Math.round(innerWidth)) + 'x' + Math.max(16, Math.round(innerHeight))];
  if (params.get('args')) args = args.concat(params.get('args').split(' ').filter(Boolean));

  function fetchInto(url, path, optional) {
    return fetch(url, { cache: 'no-store' }).then(function (response) {
      if (!response.ok) {
        if (optional) return false;
        throw new Error(url + ': ' + response.status);
      }
      return response.arrayBuffer().then(function (bytes) {
        FS.writeFile(path, new Uint8Array(bytes));
        return true;
      });
    }, function (error) {
      if (optional) return false;
      throw error;
    });
  }

  // One game per browser storage, as one copy per data folder on a desktop.
  function holdTheStorage() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('clayspin-data-folder', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        if (lock === null) return undefined;
        return new Promise(function () {});  // held while the page lives
      });
    });
  }

  function refuse(text) {
    loading.classList.add('refused');
    show(text);
  }

  function prepare() {
    Module.addRunDependency('clayspin-page');
    var steps = [holdTheStorage()];
    // Remote settings: an optional file beside the page.
    steps.push(fetchInto('remote-settings.json', '/tmp/remote-settings.json', true).then(function (found) {
      if (found) args.push('--remote-settings', '/tmp/remote-settings.json');
    }));
    if (params.get('script')) {
      // A script's screenshots go to /tmp/shots (the browser test reads them there).
      FS.mkdirTree('/tmp/shots');
      steps.push(fetchInto(params.get('script'), '/tmp/clayspin.script', false).then(function () {
        args.push('--script', '/tmp/clayspin.script');
      }));
    }
    Promise.all(steps).then(function (results) {
      if (!results[0]) {
        refuse('Clayspin is already open in another tab of this browser. Close this one, or that one, and reload.');
        return;
      }
      show('Opening the studio…', 1);
      Module.removeRunDependency('clayspin-page');
    }, function (error) {
      refuse('The game could not start: ' + error.message);
    });
  }

  // The browser's back gesture is the phone's back key: every back comes
  // back to this page as Escape, and the page stays.
  function takeTheBackGesture() {
    history.pushState({ clayspin: true }, '');
    addEventListener('popstate', function () {
      if (!started) return;
      history.pushState({ clayspin: true }, '');
      ['keydown', 'keyup'].forEach(function (type) {
        dispatchEvent(new KeyboardEvent(type, { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true }));
      });
    });
  }

  // Browsers start sound only after a touch, a click or a key.
  function wakeSoundOnFirstTouch() {
    var wake = function () {
      var sdl = Module.SDL2;
      if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
      addEventListener(type, wake, { capture: true, passive: true });
    });
  }

  if ('serviceWorker' in navigator && !params.get('script')) {
    addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function () {});
    });
  }

  return {
    canvas: canvas,
    arguments: args,
    preRun: [prepare],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Emscripten reports the download of the page's files as "… (done/total)".
    setStatus: function (text) {
      if (started || !text || /^Running/.test(text)) return;
      var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/);
      if (m) show('Loading the studio…', 0.9 * Number(m[1]) / Number(m[2]));
      else show(text.replace(/\.\.\.$/, '…'));
    },
    onGameStarted: function () {
      started = true;
      loading.classList.add('gone');
      Module.firstFrameAt = performance.now();
      takeTheBackGesture();
      wakeSoundOnFirstTouch();
      canvas.focus();
    },
    onGameEnded: function (code) {
      Module.exitCode = code;
      loading.classList.remove('gone');
      refuse(code === 0 ? 'Clayspin has closed. Reload the page to play again.'
                        : 'Clayspin stopped (' + code + '). Reload the page to play again.');
    },
    onAbort: function (what) { refuse('The game stopped: ' + what); }
  };
})();
