package com.lumbrisk.game;

import java.util.ArrayList;
import java.util.List;

/** Test double of the host activity: records the static calls the game makes. */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();

    private AppActivity() {}

    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public static void Review_Popup() { record("Review_Popup()"); }

    public static void showVideoSponsorAdsMethod() { record("showVideoSponsorAdsMethod()"); }
}
