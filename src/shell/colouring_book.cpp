/*
 * Runs start-up once, then keeps calling whichever loop the previous one named as its successor,
 * beginning with the chooser. Control returns to the caller when a loop answers ended, so the
 * stack stays flat between loops.
 */
#include "shell/colouring_book.h"

#include "shell/loops.h"
#include "shell/start_up.h"

namespace pip {

void run_colouring_book(Program& program) {
    program.input.break_hook(0); // Ctrl-Break and Ctrl-C are ignored for the whole run
    start_up(program);
    Loop loop = Loop::chooser;
    while (loop != Loop::ended) {
        switch (loop) {
        case Loop::chooser:
            loop = chooser_loop(program);
            break;
        case Loop::picture:
            loop = picture_loop(program);
            break;
        case Loop::arrow_picture:
            loop = arrow_picture_loop(program);
            break;
        case Loop::ended:
            break;
        }
    }
}

} // namespace pip
