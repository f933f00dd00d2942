/* Loads every image given on the command line with SDL2_image (the same nanosvg
 * rasteriser the game uses), writes each as PNG into OUTDIR and one contact sheet
 * OUTDIR/contact.png. Reports files that fail to load, come out empty, or have
 * opaque pixels on their outer edge (often a shape cut off by the canvas).
 *
 *   gcc svgcheck.c $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/svgcheck
 *   /tmp/svgcheck /tmp/artcheck assets/Art/ ... (files)
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>

enum { CELL = 200, COLS = 10 };

static void flat_name(const char *path, char *out, size_t n) {
  const char *p = strstr(path, "Art/");
  p = p ? p + 4 : path;
  size_t i = 0;
  for (; *p && i + 5 < n; ++p) out[i++] = (*p == '/') ? '_' : *p;
  out[i] = 0;
  char *dot = strrchr(out, '.');
  if (dot) *dot = 0;
  strcat(out, ".png");
}

static void edge_and_fill(SDL_Surface *s, int *opaque, int *edge) {
  *opaque = 0;
  *edge = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    Uint32 *row = (Uint32 *)((Uint8 *)s->pixels + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      if (a > 128) {
        ++*opaque;
        if (x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1) ++*edge;
      }
    }
  }
  SDL_UnlockSurface(s);
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s OUTDIR FILE...\n", argv[0]);
    return 2;
  }
  IMG_Init(IMG_INIT_PNG);
  int n = argc - 2;
  int rows = (n + COLS - 1) / COLS;
  SDL_Surface *sheet =
      SDL_CreateRGBSurfaceWithFormat(0, COLS * CELL, rows * CELL, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, 236, 240, 246, 255));
  int failures = 0;
  for (int i = 0; i < n; ++i) {
    const char *file = argv[i + 2];
    SDL_Surface *raw = IMG_Load(file);
    if (!raw) {
      printf("FAIL %s: %s\n", file, IMG_GetError());
      ++failures;
      continue;
    }
    SDL_Surface *img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int opaque = 0, edge = 0;
    edge_and_fill(img, &opaque, &edge);
    char name[512], out[1024];
    flat_name(file, name, sizeof name);
    snprintf(out, sizeof out, "%s/%s", argv[1], name);
    IMG_SavePNG(img, out);
    printf("%3d %-45s %4dx%-4d opaque=%d%s%s\n", i, file, img->w, img->h, opaque,
           opaque == 0 ? " EMPTY" : "", edge > 0 ? " (touches edge)" : "");
    if (opaque == 0) ++failures;
    /* cell: checker background, image scaled to fit */
    int cx = (i % COLS) * CELL, cy = (i / COLS) * CELL;
    for (int yy = 0; yy < CELL; yy += 20)
      for (int xx = 0; xx < CELL; xx += 20) {
        SDL_Rect c = {cx + xx, cy + yy, 20, 20};
        int odd = ((xx + yy) / 20) & 1;
        SDL_FillRect(sheet, &c,
                     odd ? SDL_MapRGBA(sheet->format, 214, 222, 232, 255)
                         : SDL_MapRGBA(sheet->format, 240, 244, 250, 255));
      }
    float sc = (float)(CELL - 10) / (img->w > img->h ? img->w : img->h);
    if (sc > 1.f) sc = 1.f;
    SDL_Rect dst = {cx + (CELL - (int)(img->w * sc)) / 2, cy + (CELL - (int)(img->h * sc)) / 2,
                    (int)(img->w * sc), (int)(img->h * sc)};
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(img, NULL, sheet, &dst);
    SDL_FreeSurface(img);
  }
  char out[1024];
  snprintf(out, sizeof out, "%s/contact.png", argv[1]);
  IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  printf("%d files, %d failures, sheet %s\n", n, failures, out);
  IMG_Quit();
  return failures ? 1 : 0;
}
