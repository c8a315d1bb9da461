#pragma once
// Frame time as the game reads it. Scaled time stops when the time scale is 0;
// unscaled and real time go on.
namespace sd {

struct TimeState {
  float deltaTime = 0;           // scaled
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // physics step, scaled time
  double time = 0;               // scaled game clock
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  long long frameCount = 0;
  int targetFrameRate = -1;
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
float fixedDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
long long frameCount();
}  // namespace Time

}  // namespace sd
