// The browser build's data folder on IndexedDB (given to the page with
// --pre-js; src/platform/app/web_host.cpp calls these). /libsdl holds SDL's
// per-user folder; IDBFS copies what changed in it each flush.
Module.clayspinStorageReady = false;

Module.clayspinMountStorage = function () {
  try { FS.mkdir('/libsdl'); } catch (e) { /* there already */ }
  FS.mount(IDBFS, {}, '/libsdl');
  FS.syncfs(true, function (error) {
    if (error) console.warn('clayspin: the stored files did not load: ' + error);
    Module.clayspinStorageReady = true;
  });
};

(function () {
  var flushing = false;
  var again = false;
  // One flush at a time; a persist during a flush flushes again after it.
  Module.clayspinFlushStorage = function () {
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn('clayspin: the data folder did not reach IndexedDB: ' + error);
      if (again) {
        again = false;
        Module.clayspinFlushStorage();
        return;
      }
      Module.clayspinFlushes = (Module.clayspinFlushes || 0) + 1;
    });
  };
  Module.clayspinFlushIdle = function () {
    return Module.clayspinStorageReady && !flushing;
  };
})();
