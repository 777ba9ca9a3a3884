/* firmware.c: stands in for firmware in C that reprograms the fast
 * decoders. It holds the table that decset table writes, sets the
 * connections in a bitstream image the way the firmware does, and writes
 * the images it made:
 *
 *   talven decoders.ctl decdemo3.lca             (makes decoders.ebp)
 *   decset table decoders.ebp -o decoders.h
 *   decset convert decdemo3.rbt -o decdemo3.bin
 *   cc -I. firmware.c -o firmware
 *   ./firmware decdemo3.bin patched
 *
 * It first lists the connections of the table, one a line:
 *
 *   connection SIGNAL DRIVER EDGE LINE COLUMN ROW
 *
 * then sets every connection in each of four rounds, to another setting
 * each round, and writes round r's image to patched<r>.bin (here
 * patched0.bin to patched3.bin) with a line of what it set, as decset set
 * takes it:
 *
 *   patched0.bin RAMSEL_T=00 IOSEL_T1=complement ...
 *
 * Over the four rounds an I/O connection takes each of its three named
 * settings, a LOG connection each of its four pairs. For an image whose
 * bytes are bit-swapped, as a PROM holds the stream ("decset convert
 * decdemo3.rbt -o decdemo3.bin --bit-order lsb"), build it with
 * -DDECSET_BIT_SWAPPED. The source is C89 and every later C, and C++,
 * alike.
 */
#include <stdio.h>
#include <string.h>

#include "decoders.h"

#define ROUNDS 4

/* A connection's index as its enumerator: C converts it by itself, C++
   takes a cast of its own kind. */
#ifdef __cplusplus
#define SIGNAL_OF(i) static_cast<enum decset_signal>(i)
#else
#define SIGNAL_OF(i) (i)
#endif

static unsigned char image[DECSET_IMAGE_BYTES];
static unsigned char patched[DECSET_IMAGE_BYTES];

static const char *driver_name(unsigned driver) {
  switch (driver) {
    case DECSET_IO1:
      return "IO1";
    case DECSET_IO2:
      return "IO2";
    case DECSET_LOG:
      return "LOG";
  }
  return "?";
}

static const char *edge_name(unsigned edge) {
  switch (edge) {
    case DECSET_TOP:
      return "T";
    case DECSET_RIGHT:
      return "R";
    case DECSET_BOTTOM:
      return "B";
    case DECSET_LEFT:
      return "L";
  }
  return "?";
}

/* The named settings of each I/O driver, and their words on decset's
   command line. */
static const unsigned io_pairs[2][3] = {
    {DECSET_IO1_TRUE, DECSET_IO1_COMPLEMENT, DECSET_IO1_DONTCARE},
    {DECSET_IO2_TRUE, DECSET_IO2_COMPLEMENT, DECSET_IO2_DONTCARE}};
static const char *const io_words[3] = {"true", "complement", "dontcare"};

/* The image must be one of the table's device, whole. */
static int read_image(const char *path) {
  FILE *in = fopen(path, "rb");
  size_t got;
  int more;
  if (in == NULL) {
    perror(path);
    return 0;
  }
  got = fread(image, 1, sizeof image, in);
  more = fgetc(in) != EOF;
  fclose(in);
  if (got != sizeof image || more) {
    fprintf(stderr, "%s: not an image of the %s (%d bytes)\n", path,
            DECSET_DEVICE, DECSET_IMAGE_BYTES);
    return 0;
  }
  return 1;
}

static int write_image(const char *path) {
  FILE *out = fopen(path, "wb");
  int ok;
  if (out == NULL) {
    perror(path);
    return 0;
  }
  ok = fwrite(patched, 1, sizeof patched, out) == sizeof patched;
  ok = fclose(out) == 0 && ok;
  if (!ok) perror(path);
  return ok;
}

int main(int argc, char **argv) {
  unsigned i, round;
  char path[4096];
  if (argc != 3) {
    fprintf(stderr, "usage: %s IMAGE.bin PREFIX\n", argv[0]);
    return 2;
  }
  /* Room for the prefix, a round's number and ".bin". */
  if (strlen(argv[2]) > sizeof path - 32) {
    fprintf(stderr, "%s: the prefix is too long\n", argv[0]);
    return 2;
  }
  if (!read_image(argv[1])) return 1;
  for (i = 0; i < DECSET_CONNECTIONS; ++i) {
    const struct decset_connection *c = &decset_connections[i];
    printf("connection %s %s %s %u %u %u\n", c->signal, driver_name(c->driver),
           edge_name(c->edge), c->decoder_line, c->column, c->row);
  }
  for (round = 0; round < ROUNDS; ++round) {
    sprintf(path, "%s%u.bin", argv[2], round);
    memcpy(patched, image, sizeof image);
    printf("%s", path);
    for (i = 0; i < DECSET_CONNECTIONS; ++i) {
      const struct decset_connection *c = &decset_connections[i];
      /* Neighbours take different settings in one round. */
      const unsigned k = i + round;
      unsigned pair;
      if (c->driver == DECSET_LOG) {
        pair = k % 4u;
        printf(" %s=%u%u", c->signal, pair >> 1, pair & 1u);
      } else {
        pair = io_pairs[c->driver == DECSET_IO2][k % 3u];
        printf(" %s=%s", c->signal, io_words[k % 3u]);
      }
      decset_set(patched, SIGNAL_OF(i), pair);
    }
    printf("\n");
    if (!write_image(path)) return 1;
  }
  return fflush(stdout) == 0 ? 0 : 1;
}
