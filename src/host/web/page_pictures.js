// The page's side of the own pictures (declared in page_pictures.cpp): the bar's "Add a
// picture" and "Remove" controls, the browser's decoding of an image, the rows handed to the
// conversion a band at a time while the page is idle, and the pictures kept in IndexedDB (the
// image as it came, with its converted record) so that they are there after a reload and with
// no network. Linked in with --js-library, like page_glue.js.
//
// document.body.dataset.pictures counts the pictures kept; dataset.converting is "yes" while
// one is being converted.

mergeInto(LibraryManager.library, {
  $PipPictures: {
    owner: 0,
    most: 45,
    // The largest file taken, as the window's reader takes it.
    most_bytes: 64 * 1024 * 1024,
    database: null,
    kept: [],     // {id, name, image} in the order of adding, as the chooser shows them
    queue: null,  // one conversion after another
    // Pixels handed over at a time (a millisecond or two of work), and the time an idle turn
    // must have left for one more band.
    band_pixels: 1 << 18,
    band_ms: 4,

    say: function(text, refusal) {
      var note = document.getElementById('note');
      if (note && getComputedStyle(note).display !== 'none') {
        note.textContent = text;
      } else if (refusal) {
        // A phone held upright has no room for the note: a refusal must still be seen.
        alert(text);
      }
    },

    counted: function() {
      document.body.dataset.pictures = String(PipPictures.kept.length);
    },

    open: function() {
      return new Promise(function(resolve, reject) {
        var opening = indexedDB.open('pippaloo-colors', 1);
        opening.onupgradeneeded = function() {
          opening.result.createObjectStore('pictures', {keyPath: 'id', autoIncrement: true});
        };
        opening.onsuccess = function() {
          resolve(opening.result);
        };
        opening.onerror = function() {
          reject(opening.error);
        };
      });
    },

    // One request in a transaction of its own; its result once the transaction is done.
    stored: function(mode, ask) {
      return new Promise(function(resolve, reject) {
        var transaction = PipPictures.database.transaction('pictures', mode);
        var request = ask(transaction.objectStore('pictures'));
        transaction.oncomplete = function() {
          resolve(request.result);
        };
        transaction.onerror = function() {
          reject(transaction.error);
        };
        transaction.onabort = function() {
          reject(transaction.error);
        };
      });
    },

    // An idle turn of the page: resolves with its deadline (none where the browser has no idle
    // turns, and a timer stands in).
    idle: function() {
      return new Promise(function(done) {
        if (window.requestIdleCallback) {
          requestIdleCallback(done, {timeout: 250});
        } else {
          setTimeout(function() {
            done(null);
          }, 1);
        }
      });
    },

    time_left: function(deadline) {
      return deadline ? deadline.timeRemaining() : 0;
    },

    // The image decoded by the browser, upright as its EXIF orientation says, and converted by
    // the book's own code: the record of its outline, or an Error saying why not.
    convert: function(image) {
      var p = PipPictures;
      return createImageBitmap(image, {imageOrientation: 'from-image'})
          .then(
              function(bitmap) {
                var width = bitmap.width;
                var height = bitmap.height;
                if (!_pip_pictures_start(p.owner, width, height)) {
                  bitmap.close();
                  throw new Error(UTF8ToString(_pip_pictures_why(p.owner)));
                }
                var band = Math.max(1, Math.min(height, Math.floor(p.band_pixels / width)));
                var canvas = typeof OffscreenCanvas === 'function' ?
                    new OffscreenCanvas(width, band) :
                    document.createElement('canvas');
                canvas.width = width;
                canvas.height = band;
                var context = canvas.getContext('2d', {willReadFrequently: true});
                var buffer = _malloc(width * band * 4);
                var y = 0;
                // As many bands as an idle turn has time for, one at least.
                var next_band = function() {
                  return p.idle().then(function(deadline) {
                    do {
                      var rows = Math.min(band, height - y);
                      // Transparent parts stay transparent, which the conversion counts
                      // as white.
                      context.clearRect(0, 0, width, band);
                      context.drawImage(bitmap, 0, -y);
                      HEAPU8.set(context.getImageData(0, 0, width, rows).data, buffer);
                      _pip_pictures_add_rows(p.owner, buffer, rows);
                      y += rows;
                    } while (y < height && p.time_left(deadline) > p.band_ms);
                    return y < height ? next_band() : null;
                  });
                };
                var done = function() {
                  _free(buffer);
                  bitmap.close();
                };
                return next_band()
                    .then(
                        function() {
                          done();
                          return p.idle();
                        },
                        function(error) {
                          done();
                          throw error;
                        })
                    .then(function() {
                      var size_at = _malloc(4);
                      var record_at = _pip_pictures_finish(p.owner, size_at);
                      var size = HEAP32[size_at >> 2];
                      _free(size_at);
                      if (size === 0) throw new Error(UTF8ToString(_pip_pictures_why(p.owner)));
                      return HEAPU8.slice(record_at, record_at + size);
                    });
              },
              function() {
                throw new Error('not a picture this browser can read');
              });
    },

    // Hands a kept entry's record to the book; whether it read back.
    bring_in: function(entry) {
      if (!entry.outline) return false;
      var record = new Uint8Array(entry.outline);
      var name_bytes = lengthBytesUTF8(entry.name) + 1;
      var name_at = _malloc(name_bytes);
      stringToUTF8(entry.name, name_at, name_bytes);
      var record_at = _malloc(Math.max(record.length, 1));
      HEAPU8.set(record, record_at);
      var read =
          _pip_pictures_restore(PipPictures.owner, entry.id, name_at, record_at, record.length);
      _free(name_at);
      _free(record_at);
      return read === 1;
    },

    // A kept entry into the book: from its record, else converted anew from its image and the
    // new record kept in its place.
    restore: function(entry) {
      var p = PipPictures;
      if (p.bring_in(entry)) return Promise.resolve();
      return p.convert(entry.image)
          .then(function(record) {
            entry.outline = record.buffer;
            return p.stored('readwrite', function(store) {
              return store.put(entry);
            });
          })
          .then(
              function() {
                p.bring_in(entry);
              },
              function(error) {
                p.say(entry.name + ': ' + error.message, false);
              });
    },

    // Runs work after every conversion before it, with dataset.converting said meanwhile.
    in_turn: function(work) {
      var p = PipPictures;
      p.queue = p.queue
                    .then(function() {
                      document.body.dataset.converting = 'yes';
                      return work();
                    })
                    .catch(function(error) {
                      p.say(String(error && error.message || error), true);
                    })
                    .then(function() {
                      document.body.dataset.converting = 'no';
                    });
    },

    add: function(file) {
      var p = PipPictures;
      if (p.kept.length >= p.most) {
        p.say('Room for ' + p.most + ' pictures: remove one to add another.', true);
        return;
      }
      if (file.size > p.most_bytes) {
        p.say(file.name + ': over 64 MiB, not added.', true);
        return;
      }
      p.say('Adding ' + file.name + '\u2026', false);
      p.in_turn(function() {
        return p.convert(file).then(
            function(record) {
              var entry = {name: file.name, image: file, outline: record.buffer};
              return p
                  .stored(
                      'readwrite',
                      function(store) {
                        return store.add(entry);
                      })
                  .then(function(id) {
                    entry.id = id;
                    p.kept.push({id: id, name: entry.name, image: file});
                    p.bring_in(entry);
                    p.counted();
                    var page = 3 + Math.floor((p.kept.length - 1) / 15);
                    p.say(file.name + ' is on page ' + page + '.', false);
                  });
            },
            function(error) {
              throw new Error(file.name + ': ' + error.message + ', not added.');
            });
      });
    },

    remove: function(picture) {
      var p = PipPictures;
      if (!confirm(
              'Remove \u201c' + picture.name + '\u201d from the colouring book on this device?')) {
        return Promise.resolve(false);
      }
      return p
          .stored(
              'readwrite',
              function(store) {
                return store.delete(picture.id);
              })
          .then(function() {
            _pip_pictures_remove(p.owner, picture.id);
            p.kept = p.kept.filter(function(kept) {
              return kept.id !== picture.id;
            });
            p.counted();
            return true;
          });
    },

    // The remove dialog: each kept picture as it looks, a button to remove it.
    show_removal: function() {
      var p = PipPictures;
      var dialog = document.getElementById('remove-dialog');
      var list = document.getElementById('remove-list');
      var urls = [];
      var fill = function() {
        urls.forEach(function(url) {
          URL.revokeObjectURL(url);
        });
        urls = [];
        list.textContent = '';
        if (p.kept.length === 0) {
          var none = document.createElement('li');
          none.textContent = 'No pictures of your own yet.';
          list.appendChild(none);
        }
        p.kept.forEach(function(picture) {
          var item = document.createElement('li');
          var button = document.createElement('button');
          button.type = 'button';
          button.dataset.removeId = String(picture.id);
          var preview = document.createElement('img');
          var url = URL.createObjectURL(picture.image);
          urls.push(url);
          preview.src = url;
          preview.alt = '';
          button.appendChild(preview);
          button.appendChild(document.createTextNode(picture.name));
          button.addEventListener('click', function() {
            p.remove(picture).then(function(removed) {
              if (removed) fill();
            });
          });
          item.appendChild(button);
          list.appendChild(item);
        });
      };
      fill();
      dialog.onclose = function() {
        urls.forEach(function(url) {
          URL.revokeObjectURL(url);
        });
      };
      dialog.showModal();
    },
  },

  pip_page_pictures_begin__deps: ['$PipPictures', 'malloc', 'free'],
  pip_page_pictures_begin: function(owner, most) {
    var p = PipPictures;
    p.owner = owner;
    p.most = most;
    p.queue = Promise.resolve();
    var input = document.querySelector('[data-action="add-picture"]');
    var remove = document.querySelector('[data-action="remove-pictures"]');
    var done = document.getElementById('remove-done');
    if (!window.indexedDB || !input) {
      if (input) input.disabled = true;
      return;
    }
    input.addEventListener('change', function() {
      Array.prototype.forEach.call(input.files, function(file) {
        p.add(file);
      });
      input.value = '';
    });
    if (remove)
      remove.addEventListener('click', function() {
        remove.blur();
        p.show_removal();
      });
    if (done)
      done.addEventListener('click', function() {
        document.getElementById('remove-dialog').close();
      });
    p.in_turn(function() {
      return p.open()
          .then(function(database) {
            p.database = database;
            return p.stored('readonly', function(store) {
              return store.getAll();
            });
          })
          .then(function(entries) {
            p.kept = entries.map(function(entry) {
              return {id: entry.id, name: entry.name, image: entry.image};
            });
            p.counted();
            var coming = entries.length;
            _pip_pictures_coming(p.owner, coming);
            return entries.reduce(function(before, entry) {
              return before
                  .then(function() {
                    return p.restore(entry);
                  })
                  .then(function() {
                    _pip_pictures_coming(p.owner, --coming);
                  });
            }, Promise.resolve());
          });
    });
  },
});
