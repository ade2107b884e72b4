/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The floor below every process: one that only starts and ends. */
int main(void) {
    return 0;
}
